#include "fee/AmountText.h"

#include "fee/Utf8.h"

#include <cstddef>

namespace fee {
namespace {

// The one UTF-16 code of `text` when it is a single character of the basic
// plane, which is all a key press can hand over; else 0. The separators are
// short, well-formed UTF-8 from the locale.
std::uint16_t singleCharacter(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    if (text.size() == 1 && lead < 0x80) {
        return static_cast<std::uint16_t>(lead);
    }
    if (text.size() == 2 && (lead & 0xE0) == 0xC0 && detail::isContinuation(byte(1))) {
        return static_cast<std::uint16_t>(((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu));
    }
    if (text.size() == 3 && (lead & 0xF0) == 0xE0 && detail::isContinuation(byte(1)) &&
        detail::isContinuation(byte(2))) {
        return static_cast<std::uint16_t>(((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) |
                                          (byte(2) & 0x3Fu));
    }
    return 0;
}

// A separator is typed as one key only when it is one character; a control
// code in its place is the code of a shortcut (Ctrl+V is 22), never kept.
std::uint16_t separatorKey(std::string_view separator)
{
    const std::uint16_t code = singleCharacter(separator);
    return code < 0x20 || code == 0x7F ? 0 : code;
}

} // namespace

std::uint16_t FilterAmountKey(std::uint16_t code, const NumberSeparators &separators)
{
    constexpr std::uint16_t backspace = 8;
    // The full stop is kept in every locale, and so is the locale's group
    // separator: a separator the user types means something, so it reaches
    // the box and ReadAmount decides whether the text is an amount. In
    // English 1,250 is one, and 12,5 is not and is marked.
    const bool kept = code == u'.' || (code >= u'0' && code <= u'9') || code == backspace ||
                      (code != 0 && (code == separatorKey(separators.decimal) ||
                                     code == separatorKey(separators.group)));
    return kept ? code : 0;
}

} // namespace fee
