#include "fee/AmountText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace fee {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool consume(std::string_view &text, std::string_view prefix)
{
    if (prefix.empty() || !text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// The digits of a grouped or ungrouped integer part, without its separators,
// or false when a group separator stands where grouping by three does not
// put one: in a locale grouping with the full stop, "12.5" is not 125.
bool readIntegerPart(std::string_view &text, std::string_view group, std::string &digits)
{
    std::size_t run = 0;
    bool grouped = false;
    while (!text.empty()) {
        if (isDigit(text.front())) {
            digits += text.front();
            text.remove_prefix(1);
            ++run;
            continue;
        }
        std::string_view rest = text;
        if (!consume(rest, group)) {
            break;
        }
        const bool firstGroupFits = !grouped && run >= 1 && run <= 3;
        if (!(firstGroupFits || (grouped && run == 3))) {
            return false;
        }
        grouped = true;
        run = 0;
        text = rest;
    }
    return !grouped || run == 3;
}

} // namespace

std::optional<double> ReadAmount(std::string_view text, const NumberSeparators &separators)
{
    text = trimBlanks(text);
    std::string number;
    number.reserve(text.size() + 1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (text.front() == '-') {
            number += '-';
        }
        text.remove_prefix(1);
    }
    const std::size_t integerStart = number.size();
    if (!readIntegerPart(text, separators.group, number)) {
        return std::nullopt;
    }
    const bool hasIntegerDigits = number.size() > integerStart;
    const bool integerIsZero = number.find_first_not_of('0', integerStart) == std::string::npos;

    bool hasFractionDigits = false;
    if (consume(text, separators.decimal)) {
        number += '.';
        while (!text.empty() && isDigit(text.front())) {
            number += text.front();
            text.remove_prefix(1);
            hasFractionDigits = true;
        }
    }
    if (!text.empty() || !(hasIntegerDigits || hasFractionDigits)) {
        return std::nullopt;
    }

    // The text is now plain "[-]digits[.digits]", which from_chars reads
    // correctly rounded whatever its length.
    double value = 0;
    const char *first = number.data();
    const char *last = number.data() + number.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too large is beyond a double; too small is a fraction of a cent.
        if (!integerIsZero) {
            return std::nullopt;
        }
        return number.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace fee
