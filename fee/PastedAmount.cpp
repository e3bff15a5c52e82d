#include "fee/AmountText.h"

#include "fee/Blanks.h"

#include <algorithm>
#include <array>

namespace fee {
namespace {

// The blanks that other programs, statements and hand-written amounts put
// between digit groups: the no-break spaces of web pages and French, and the
// plain blank of banks' statements.
constexpr std::array<std::string_view, 3> kGroupBlanks = {"\u00a0", "\u202f", " "};

// Where the locale groups with a full stop, a comma or a blank of some kind,
// a blank between two digits is that group separator as another program
// wrote it. Elsewhere (an apostrophe, the Arabic separator) it is left for
// ReadAmount to refuse.
bool groupsLikeABlank(std::string_view group)
{
    return group == "." || group == "," ||
           std::find(kGroupBlanks.begin(), kGroupBlanks.end(), group) != kGroupBlanks.end();
}

// A blank left inside the amount can only group its digits: ReadAmount
// refuses a group separator anywhere but before a group of three, so
// "12 34,5" and two amounts side by side ("12,50 3,40") stay unread.
std::string withLocaleGroups(std::string_view text, std::string_view group)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        const auto space =
            std::find_if(kGroupBlanks.begin(), kGroupBlanks.end(),
                         [rest](std::string_view blank) { return rest.starts_with(blank); });
        if (space != kGroupBlanks.end()) {
            result += group;
            i += space->size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A mark of letters (TL, an ISO code) is written in lower case as often as
// not, in e-mails and by hand; a symbol (₺, $, R$) is copied, not typed, and
// is taken only as it is.
bool sameMark(std::string_view written, std::string_view marker)
{
    if (written.size() != marker.size()) {
        return false;
    }
    if (!std::all_of(marker.begin(), marker.end(), isAsciiLetter)) {
        return written == marker;
    }
    return std::equal(written.begin(), written.end(), marker.begin(),
                      [](char a, char b) { return asciiUpper(a) == asciiUpper(b); });
}

bool startsWithMark(std::string_view text, std::string_view marker)
{
    return sameMark(text.substr(0, marker.size()), marker);
}

bool endsWithMark(std::string_view text, std::string_view marker)
{
    return text.size() >= marker.size() &&
           sameMark(text.substr(text.size() - marker.size()), marker);
}

// The amount `text` stands for once a currency `marker` is dropped from its
// front (after a sign, if any) or its back, with the blanks beside it; or
// "" when the marker stands at neither end.
std::string withoutMarker(std::string_view text, std::string_view marker)
{
    if (startsWithMark(text, marker)) {
        return std::string(detail::trimBlanks(text.substr(marker.size())));
    }
    if (!text.empty() && (text.front() == '-' || text.front() == '+') &&
        startsWithMark(text.substr(1), marker)) {
        return text.front() + std::string(detail::trimBlanks(text.substr(1 + marker.size())));
    }
    if (endsWithMark(text, marker)) {
        return std::string(detail::trimBlanks(text.substr(0, text.size() - marker.size())));
    }
    return {};
}

} // namespace

std::optional<std::string> PastedAmount(std::string_view text, const NumberSeparators &separators,
                                        std::span<const std::string> currencyMarkers)
{
    const std::string_view trimmed = detail::trimBlanks(text);
    const bool regroup = groupsLikeABlank(separators.group);
    const auto amountIn = [&](std::string_view candidate) -> std::optional<std::string> {
        std::string amount =
            regroup ? withLocaleGroups(candidate, separators.group) : std::string(candidate);
        if (amount.empty() || !ReadAmount(amount, separators)) {
            return std::nullopt;
        }
        return amount;
    };

    if (std::optional<std::string> amount = amountIn(trimmed)) {
        return amount;
    }
    for (const std::string &marker : currencyMarkers) {
        if (marker.empty()) {
            continue;
        }
        if (std::optional<std::string> amount = amountIn(withoutMarker(trimmed, marker))) {
            return amount;
        }
    }
    return std::nullopt;
}

} // namespace fee
