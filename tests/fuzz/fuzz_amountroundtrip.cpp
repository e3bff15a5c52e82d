// FormatAmount then ReadAmount on arbitrary doubles, eight bytes each, in an
// English and a Turkish locale: the text reads back as the amount it shows.

#include "FuzzCheck.h"

#include "fee/AmountText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The largest amount of fifteen significant digits that a double holds; a
// value that rounds past it has a text beyond the double range, which must
// not read.
constexpr double kLargestReadable = 1.79769313486231e308;

void checkRoundTrip(double value)
{
    if (!std::isfinite(value)) {
        fuzz::require(fee::FormatAmount(value, fuzz::kEnglish).empty(),
                      "a value that is not finite has no text");
        return;
    }
    for (const fee::NumberSeparators &separators : fuzz::kLocales) {
        const std::string text = fee::FormatAmount(value, separators);
        const std::optional<double> read = fee::ReadAmount(text, separators);
        if (!read) {
            fuzz::require(std::fabs(value) > kLargestReadable,
                          "the text of an amount within the double range reads");
            continue;
        }
        fuzz::require(fee::FormatAmount(*read, separators) == text,
                      "the amount read back is written as the same text");
        const double tolerance = 0.005 + std::fabs(value) * 1e-14;
        fuzz::require(std::fabs(*read - value) <= tolerance,
                      "the text shows the value to the cent or to fifteen digits");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    for (std::size_t offset = 0; offset < size; offset += sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data + offset, std::min(sizeof value, size - offset));
        checkRoundTrip(value);
    }
    return 0;
}
