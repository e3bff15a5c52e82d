#include "fee/AmountPrefix.h"

#include "fee/AmountText.h"

#include <string>

namespace fee {

bool MayBecomeAmount(std::string_view text, const NumberSeparators &separators)
{
    // Digits are all an ending ever needs: a separator typed last leaves a
    // text that digits must still complete. Which digit it is never decides
    // whether a text reads, and three of them fill any group.
    constexpr int kLongestEnding = 3;
    std::string typed(text);
    for (int digits = 0; digits <= kLongestEnding; ++digits, typed += '0') {
        if (ReadAmount(typed, separators)) {
            return true;
        }
    }
    return false;
}

} // namespace fee
