#include "fee/AmountText.h"

#include "fee/Blanks.h"
#include "fee/Utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <system_error>

namespace fee {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool consume(std::string_view &text, std::string_view prefix)
{
    if (prefix.empty() || text.size() < prefix.size()) {
        return false;
    }
    // Separators are a byte or a few: a plain loop is quicker than memcmp.
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (text[i] != prefix[i]) {
            return false;
        }
    }
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view digitsAtFront(std::string_view text)
{
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count])) {
        ++count;
    }
    return text.substr(0, count);
}

// An amount text taken apart and checked, its digits still in the text.
struct AmountParts
{
    bool negative = false;
    std::string_view integer;  ///< digits and the group separators between them
    std::string_view fraction; ///< digits only
};

// The grouped or ungrouped integer part at the front of the text, or false
// when a group separator stands where grouping by three does not put one: in
// a locale grouping with the full stop, "12.5" is not 125. Nor does one
// follow a first group of zeros: nobody writes thousands after a zero
// integer part, so "0.250" on a Turkish desktop is a quarter written with
// the English separator out of habit, and reading it as 250 would make the
// amount a thousand times what was meant.
bool readIntegerPart(std::string_view &text, std::string_view group, std::string_view &integer)
{
    const std::string_view start = text;
    const std::string_view first = digitsAtFront(text);
    const bool firstIsZeros = first.find_first_not_of('0') == std::string_view::npos;
    std::size_t run = first.size();
    text.remove_prefix(run);
    bool grouped = false;
    while (consume(text, group)) {
        const bool firstGroupFits = !grouped && run >= 1 && run <= 3 && !firstIsZeros;
        if (!(firstGroupFits || (grouped && run == 3))) {
            return false;
        }
        grouped = true;
        run = digitsAtFront(text).size();
        text.remove_prefix(run);
    }
    integer = start.substr(0, start.size() - text.size());
    return !grouped || run == 3;
}

std::optional<AmountParts> splitAmount(std::string_view text, const NumberSeparators &separators)
{
    text = detail::trimBlanks(text);
    AmountParts parts;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        parts.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!readIntegerPart(text, separators.group, parts.integer)) {
        return std::nullopt;
    }
    if (consume(text, separators.decimal)) {
        parts.fraction = digitsAtFront(text);
        text.remove_prefix(parts.fraction.size());
    }
    if (!text.empty() || (parts.integer.empty() && parts.fraction.empty())) {
        return std::nullopt;
    }
    return parts;
}

// Integers below 2^53 and powers of ten up to 10^22 are exact doubles, and
// the quotient of two exact doubles is rounded correctly. That covers every
// text with fifteen significant digits or fewer, which is nearly every text
// a box holds, without building a copy of it.
constexpr std::size_t kExactDigits = 15;
constexpr std::size_t kExactFractionDigits = 22;
constexpr std::array<double, kExactFractionDigits + 1> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Whatever the group separator is, it is no digit, so these skip it.
std::size_t significantDigits(const AmountParts &parts)
{
    std::size_t count = 0;
    const auto countIn = [&count](std::string_view part) {
        for (const char c : part) {
            if (isDigit(c) && (count > 0 || c != '0')) {
                ++count;
            }
        }
    };
    countIn(parts.integer);
    countIn(parts.fraction);
    return count;
}

bool isExact(const AmountParts &parts)
{
    return parts.fraction.size() <= kExactFractionDigits &&
           significantDigits(parts) <= kExactDigits;
}

double exactQuotient(const AmountParts &parts)
{
    std::uint64_t digits = 0;
    const auto addDigitsOf = [&digits](std::string_view part) {
        for (const char c : part) {
            if (isDigit(c)) {
                digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            }
        }
    };
    addDigitsOf(parts.integer);
    addDigitsOf(parts.fraction);
    const double value = static_cast<double>(digits) / kPowersOfTen[parts.fraction.size()];
    return parts.negative ? -value : value;
}

// Any other text is written out plain, "[-]digits[.digits]", which
// std::from_chars reads correctly rounded whatever its length. Never strtod
// on the raw text: it accepts "inf", hex and partial parses.
std::optional<double> parsedPlain(const AmountParts &parts)
{
    std::string number;
    number.reserve(parts.integer.size() + parts.fraction.size() + 2);
    if (parts.negative) {
        number += '-';
    }
    bool integerIsZero = true;
    // Whatever the group separator is, it is no digit.
    for (const char c : parts.integer) {
        if (isDigit(c)) {
            number += c;
            integerIsZero = integerIsZero && c == '0';
        }
    }
    if (!parts.fraction.empty()) {
        number += '.';
        number += parts.fraction;
    }

    double value = 0;
    const char *first = number.data();
    const char *last = number.data() + number.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too large is beyond a double; too small is a fraction of a cent.
        if (!integerIsZero) {
            return std::nullopt;
        }
        return parts.negative ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<double> ReadAmount(std::string_view text, const NumberSeparators &separators)
{
    // A box cuts a longer paste to one character more than this, and what
    // is left of it must not pass for an amount. A character takes at least
    // a byte, so a text of no more bytes than that is never counted.
    const std::size_t longest = LongestAmountLength(separators);
    if (text.size() > longest && detail::characterCount(text) > longest) {
        return std::nullopt;
    }
    const std::optional<AmountParts> parts = splitAmount(text, separators);
    if (!parts) {
        return std::nullopt;
    }
    return isExact(*parts) ? exactQuotient(*parts) : parsedPlain(*parts);
}

} // namespace fee
