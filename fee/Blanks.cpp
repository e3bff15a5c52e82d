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

// Every wide blank starts with a byte at or above 0x80: an amount's own
// characters are ASCII, so the common case is one comparison at each end.
bool mayBeWide(char c)
{
    return static_cast<unsigned char>(c) >= 0x80;
}

// The bytes of the blank that `text` (not empty) starts with, or with
// `atBack` ends with; 0 when there is none.
std::size_t blankAt(std::string_view text, bool atBack)
{
    const char end = atBack ? text.back() : text.front();
    if (isAsciiBlank(end)) {
        return 1;
    }
    if (!mayBeWide(end)) {
        return 0;
    }
    for (const std::string_view blank : kWideBlanks) {
        if (atBack ? text.ends_with(blank) : text.starts_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

} // namespace

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t blank = blankAt(text, false);
        if (blank == 0) {
            break;
        }
        text.remove_prefix(blank);
    }
    while (!text.empty()) {
        const std::size_t blank = blankAt(text, true);
        if (blank == 0) {
            break;
        }
        text.remove_suffix(blank);
    }
    return text;
}

} // namespace fee::detail
