// Recalculate on seven arbitrary texts and any edited field.
//
// Input: one byte for the edited field (its value modulo 7) and the locale
// (English when (byte / 7) is even, else Turkish), then the seven texts in
// tab order, separated by the ASCII unit separator 0x1f; missing texts are
// empty.

#include "FuzzCheck.h"
#include "MemorySheet.h"

#include "fee/AmountText.h"
#include "fee/Recalculate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr char kTextSeparator = '\x1f';

std::array<std::string, fee::kFieldCount> textsOf(std::string_view input)
{
    std::array<std::string, fee::kFieldCount> texts;
    for (std::string &text : texts) {
        const std::size_t end = std::min(input.find(kTextSeparator), input.size());
        text = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return texts;
}

// A text FormatAmount writes is one it would write again for the amount the
// text reads as.
bool isFormatted(const std::string &text, const fee::NumberSeparators &separators)
{
    const std::optional<double> value = fee::ReadAmount(text, separators);
    return value && fee::FormatAmount(*value, separators) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto edited = static_cast<fee::FeeField>(data[0] % fee::kFieldCount);
    const fee::NumberSeparators &separators = fuzz::kLocales[(data[0] / fee::kFieldCount) % 2];
    const auto texts = textsOf({reinterpret_cast<const char *>(data) + 1, size - 1});

    testing::MemorySheet sheet(texts);
    fee::Recalculate(edited, sheet, separators);

    std::array<int, fee::kFieldCount> writes{};
    for (const fee::FeeField field : sheet.writes()) {
        ++writes[fee::fieldIndex(field)];
    }
    fuzz::require(writes[fee::fieldIndex(edited)] == 0, "the edited field is never written");
    for (const fee::FeeField field : fee::kAllFields) {
        const std::size_t i = fee::fieldIndex(field);
        fuzz::require(writes[i] <= 1, "no field is written twice");
        if (writes[i] == 1) {
            fuzz::require(isFormatted(sheet.texts()[i], separators),
                          "every text written is one FormatAmount writes");
        }
    }
    return 0;
}
