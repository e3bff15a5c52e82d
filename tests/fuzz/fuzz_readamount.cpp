// ReadAmount and PastedAmount on arbitrary bytes, in an English and a
// Turkish locale.

#include "FuzzCheck.h"

#include "fee/AmountText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Both functions may refuse any input, so an empty result passes, and the properties bind only
// what they accept.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The view covers exactly size bytes with no terminator, and embedded nulls are part of the
    // text.
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const bool hasDigit =
        std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    for (const fee::NumberSeparators &separators : fuzz::kLocales) {
        const std::optional<double> value = fee::ReadAmount(text, separators);
        if (value) {
            fuzz::require(std::isfinite(*value), "what ReadAmount reads is a finite value");
            fuzz::require(hasDigit, "a text without a digit does not read");
        }
        // Static, so the list is built once and not on every run.
        static const std::vector<std::string> markers = {"$", "USD", "TL", "\u20ba"};
        if (const std::optional<std::string> pasted =
                fee::PastedAmount(text, separators, markers)) {
            // The pasted text must read under the same separators it was made with.
            fuzz::require(fee::ReadAmount(*pasted, separators).has_value(),
                          "the amount a paste stands for reads as one");
        }
    }
    return 0;
}
