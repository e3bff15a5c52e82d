#include "fee/Blanks.h"

#include <array>

namespace fee::detail {
namespace {

// The white space of Unicode beyond ASCII, as UTF-8.
constexpr std::array<std::string_view, 19> kWideBlanks = {
    "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a",
    "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};

bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t wideBlankAtFront(std::string_view text)
{
    for (const std::string_view blank : kWideBlanks) {
        if (text.starts_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

std::size_t wideBlankAtBack(std::string_view text)
{
    for (const std::string_view blank : kWideBlanks) {
        if (text.ends_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

// Every wide blank starts with a byte at or above 0x80: an amount's own
// characters are ASCII, so the common case is one comparison at each end.
bool mayBeWide(char c)
{
    return static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty()) {
        if (isAsciiBlank(text.front())) {
            text.remove_prefix(1);
        } else if (const std::size_t wide = mayBeWide(text.front()) ? wideBlankAtFront(text) : 0;
                   wide > 0) {
            text.remove_prefix(wide);
        } else {
            break;
        }
    }
    while (!text.empty()) {
        if (isAsciiBlank(text.back())) {
            text.remove_suffix(1);
        } else if (const std::size_t wide = mayBeWide(text.back()) ? wideBlankAtBack(text) : 0;
                   wide > 0) {
            text.remove_suffix(wide);
        } else {
            break;
        }
    }
    return text;
}

} // namespace fee::detail
