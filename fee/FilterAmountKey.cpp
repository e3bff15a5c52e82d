#include "fee/AmountText.h"

namespace fee {

std::uint16_t FilterAmountKey(std::uint16_t code)
{
    constexpr std::uint16_t backspace = 8;
    // The full stop is kept whatever the locale's decimal separator is, and
    // the comma never is; in a comma-decimal locale the full stop is the group
    // separator there, and ReadAmount decides what the typed text means.
    const bool kept = code == u'.' || (code >= u'0' && code <= u'9') || code == backspace;
    return kept ? code : 0;
}

} // namespace fee
