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
constexpr std::string_view kPlainBlank = " ";

// Where the locale groups with a full stop, a comma or a blank of some kind,
// a blank between two digits is that group separator as another program
// wrote it. Elsewhere (an apostrophe, the Arabic separator) it is left for
// ReadAmount to refuse.
bool groupsLikeABlank(std::string_view group)
{
    return group == "." || group == "," ||
           std::find(kGroupBlanks.begin(), kGroupBlanks.end(), group) != kGroupBlanks.end();
}

// Whether `text` goes on past its decimal separator (ReadAmount then takes
// only digits there).
bool hasDecimalPart(std::string_view text, std::string_view decimal)
{
    const std::size_t at = decimal.empty() ? std::string_view::npos : text.find(decimal);
    return at != std::string_view::npos && at + decimal.size() < text.size();
}

// The blank, or the locale's group separator, that `rest` starts with; ""
// where there is none.
std::string_view groupMarkAt(std::string_view rest, std::string_view group)
{
    for (const std::string_view blank : kGroupBlanks) {
        if (rest.starts_with(blank)) {
            return blank;
        }
    }
    return !group.empty() && rest.starts_with(group) ? group : std::string_view{};
}

// The text with the blanks between its digit groups written as the locale's
// group separator, or nothing where they may part two numbers or group a
// second way.
// ReadAmount then refuses a group separator anywhere but before a group of
// three, and after a first group of zeros, so "12 34,5", "0 100" and two
// amounts side by side ("12,50 3,40") stay unread. A text groups one way
// only: "1 234.567" on a Turkish desktop could be 1234,567 written the
// English way or two numbers, never 1.234.567. A plain blank groups only in a text that carries its
// decimal part, since "100 200" is as often two numbers as one; a no-break
// space is put there by a program that groups, and nobody parts two numbers
// with one.
std::optional<std::string> withLocaleGroups(std::string_view text,
                                            const NumberSeparators &separators)
{
    const std::string_view group = separators.group;
    std::string result;
    result.reserve(text.size());
    std::string_view grouping; // how the text groups, once it does
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view mark = groupMarkAt(text.substr(i), group);
        if (mark.empty()) {
            result += text[i++];
            continue;
        }
        if (!grouping.empty() && grouping != mark) {
            return std::nullopt;
        }
        grouping = mark;
        result += group;
        i += mark.size();
    }
    if (grouping == kPlainBlank && !hasDecimalPart(text, separators.decimal)) {
        return std::nullopt;
    }
    return result;
}

// A pasted text read as an amount: the text the box shows, and its value.
struct Reading
{
    std::string text;
    double value = 0;
};

std::optional<Reading> readPasted(std::string_view candidate, const NumberSeparators &separators)
{
    if (candidate.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> amount = groupsLikeABlank(separators.group)
                                            ? withLocaleGroups(candidate, separators)
                                            : std::string(candidate);
    if (!amount) {
        return std::nullopt;
    }
    const std::optional<double> value = ReadAmount(*amount, separators);
    if (!value) {
        return std::nullopt;
    }
    return Reading{std::move(*amount), *value};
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

// How the currency a mark names is written at home, where one way holds:
// the lira with a decimal comma and full stops between thousands, the dollar
// and the pound the other way round. The euro and most others are written
// both ways, so their marks say nothing of it.
std::optional<NumberSeparators> writtenWith(std::string_view marker)
{
    constexpr std::array<std::string_view, 3> kDecimalComma = {"\u20ba", "TL", "TRY"};
    constexpr std::array<std::string_view, 4> kDecimalPoint = {"$", "USD", "\u00a3", "GBP"};
    const auto names = [marker](std::string_view each) { return sameMark(marker, each); };
    if (std::any_of(kDecimalComma.begin(), kDecimalComma.end(), names)) {
        return NumberSeparators{",", "."};
    }
    if (std::any_of(kDecimalPoint.begin(), kDecimalPoint.end(), names)) {
        return NumberSeparators{".", ","};
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> PastedAmount(std::string_view text, const NumberSeparators &separators,
                                        std::span<const std::string> currencyMarkers)
{
    const std::string_view trimmed = detail::trimBlanks(text);
    // Without a mark, the text is written as the desktop writes, as a
    // spreadsheet takes it: "1,500" on a Turkish desktop is one and a half.
    if (std::optional<Reading> amount = readPasted(trimmed, separators)) {
        return std::move(amount->text);
    }
    for (const std::string &marker : currencyMarkers) {
        if (marker.empty()) {
            continue;
        }
        const std::string candidate = withoutMarker(trimmed, marker);
        std::optional<Reading> amount = readPasted(candidate, separators);
        if (!amount) {
            continue;
        }
        // "₺1.500" on an English desktop is fifteen hundred lira to whoever
        // wrote it and one and a half to the desktop: which was meant, only
        // the user knows. Where the currency's own way gives no amount
        // ("₺1,500.00"), or the same one, the desktop's reading is the one.
        const std::optional<NumberSeparators> own = writtenWith(marker);
        if (own && *own != separators) {
            const std::optional<Reading> theirs = readPasted(candidate, *own);
            if (theirs && theirs->value != amount->value) {
                return std::nullopt;
            }
        }
        return std::move(amount->text);
    }
    return std::nullopt;
}

} // namespace fee
