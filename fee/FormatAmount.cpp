#include "fee/AmountText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace fee {
namespace {

constexpr int kSignificantDigits = 15;

// The magnitude at 15 significant digits: the digits and the power of ten of
// the first one. std::to_chars rounds the exact binary value correctly, so
// 1.005 (really 1.00499999999999989...) comes out as 100500000000000 e0.
struct Decimal15
{
    std::array<char, kSignificantDigits> digits;
    int exponent;
};

Decimal15 toDecimal15(double magnitude)
{
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    // buffer holds "d.dddddddddddddde+XX".
    Decimal15 decimal{};
    decimal.digits[0] = buffer[0];
    for (std::size_t i = 1; i < decimal.digits.size(); ++i) {
        decimal.digits[i] = buffer[i + 1];
    }
    const char *exponentText = buffer.data() + kSignificantDigits + 2;
    if (*exponentText == '+') {
        ++exponentText;
    }
    std::from_chars(exponentText, result.ptr, decimal.exponent);
    return decimal;
}

// Adds one to a string of decimal digits, growing it on a carry out of the top.
void incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The amount in cents as a string of decimal digits, rounded half away from
// zero on the 15-digit decimal form, never on the binary value, and never
// through a machine integer, so 1e300 is as exact as 1.25.
std::string centsDigits(double magnitude)
{
    const Decimal15 decimal = toDecimal15(magnitude);
    // Digits up to and including the hundredths.
    const int kept = decimal.exponent + 3;
    std::string cents;
    if (kept >= kSignificantDigits) {
        cents.assign(decimal.digits.begin(), decimal.digits.end());
        cents.append(static_cast<std::size_t>(kept - kSignificantDigits), '0');
        return cents;
    }
    if (kept > 0) {
        cents.assign(decimal.digits.begin(), decimal.digits.begin() + kept);
    }
    if (kept >= 0 && decimal.digits[static_cast<std::size_t>(kept)] >= '5') {
        incrementDigits(cents);
    }
    return cents;
}

} // namespace

std::string FormatAmount(double value, const NumberSeparators &separators)
{
    if (!std::isfinite(value)) {
        return {};
    }
    std::string cents = centsDigits(std::fabs(value));
    const std::size_t firstNonZero = cents.find_first_not_of('0');
    const bool isZero = firstNonZero == std::string::npos;
    cents.erase(0, isZero ? cents.size() : firstNonZero);
    if (cents.size() < 2) {
        cents.insert(0, 2 - cents.size(), '0');
    }

    const std::size_t integerDigits = cents.size() - 2;
    std::string text;
    text.reserve(cents.size() + 1 + (integerDigits / 3) * separators.group.size() +
                 separators.decimal.size());
    if (std::signbit(value) && !isZero) {
        text += '-';
    }
    for (std::size_t i = 0; i < integerDigits; ++i) {
        if (i > 0 && (integerDigits - i) % 3 == 0) {
            text += separators.group;
        }
        text += cents[i];
    }
    text += separators.decimal;
    text.append(cents, integerDigits, 2);
    return text;
}

} // namespace fee
