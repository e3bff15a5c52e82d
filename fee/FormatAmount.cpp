#include "fee/AmountText.h"

#include "fee/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace fee {
namespace {

constexpr int kSignificantDigits = 15;

// The largest double has 309 integer digits; two decimals make 311.
constexpr std::size_t kMaxIntegerDigits = 309;
constexpr std::size_t kMaxCentsDigits = kMaxIntegerDigits + 2;

// The amount in cents as decimal digits, without leading zeros: no cent at
// all has no digit.
struct Cents
{
    std::array<char, kMaxCentsDigits> digits;
    std::size_t size = 0;
};

// A 53-bit mantissa times up to 10^18 needs 113 bits. The compiler's
// 128-bit integer is an extension, which -Wpedantic would otherwise flag.
__extension__ using UInt128 = unsigned __int128;

constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 19> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t &entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

std::uint64_t powerOfTen(int exponent)
{
    return kPowersOfTen[static_cast<std::size_t>(exponent)];
}

// Below a tenth of a cent nothing is left once the hundredths are rounded,
// whatever the fifteen digits are.
constexpr double kSmallestWithCents = 0.001;

// Up to here the cents fit a 64-bit integer and the binary value times the
// powers of ten that the fifteen digits need fits 128 bits, so the 15-digit
// form is found exactly in integer arithmetic. Beyond it the hundredths lie
// past the fifteenth digit and are always zero.
constexpr double kIntegerPathLimit = 1e15;

// The magnitude at 15 significant digits, d.dddddddddddddd × 10^exponent,
// with the digits as one integer of exactly 15 digits.
struct Decimal15
{
    std::uint64_t digits;
    int exponent;
};

// Correctly rounded as std::to_chars rounds, ties to even, for magnitudes
// from kSmallestWithCents up to kIntegerPathLimit. The double is exactly
// mantissa / 2^shift, so the digits are floor(mantissa × 10^(14 - exponent)
// / 2^shift) and the bits shifted out decide the rounding: 1.005 (really
// 1.00499999999999989...) comes out as 100500000000000 e0.
Decimal15 toDecimal15(double magnitude)
{
    constexpr int mantissaBits = 52;
    constexpr int exponentBias = 1023;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int binaryExponent = static_cast<int>(bits >> mantissaBits) - exponentBias;
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << mantissaBits) - 1)) | (std::uint64_t{1} << mantissaBits);
    const int shift = mantissaBits - binaryExponent;

    // magnitude lies in [2^b, 2^(b+1)), so its decimal exponent is
    // floor(b × log10 2) or one more; 78913 / 2^18 is log10 2 to 6 digits.
    int exponent = (binaryExponent * 78913) >> 18;
    UInt128 scaled = UInt128{mantissa} * powerOfTen(kSignificantDigits - 1 - exponent);
    if ((scaled >> shift) >= powerOfTen(kSignificantDigits)) {
        ++exponent;
        scaled = UInt128{mantissa} * powerOfTen(kSignificantDigits - 1 - exponent);
    }
    auto digits = static_cast<std::uint64_t>(scaled >> shift);
    const UInt128 rest = scaled - (UInt128{digits} << shift);
    const UInt128 half = UInt128{1} << (shift - 1);
    if (rest > half || (rest == half && digits % 2 == 1)) {
        ++digits;
    }
    if (digits == powerOfTen(kSignificantDigits)) {
        digits = powerOfTen(kSignificantDigits - 1);
        ++exponent;
    }
    return {digits, exponent};
}

// Rounds the 15-digit decimal itself to the hundredths, halves away from
// zero, never a double parsed back from it.
std::uint64_t roundToCents(const Decimal15 &decimal)
{
    // Digits up to and including the hundredths.
    const int kept = decimal.exponent + 3;
    if (kept >= kSignificantDigits) {
        return decimal.digits * powerOfTen(kept - kSignificantDigits);
    }
    const std::uint64_t dropped = powerOfTen(kSignificantDigits - kept);
    const std::uint64_t cents = decimal.digits / dropped;
    return decimal.digits % dropped >= dropped / 2 ? cents + 1 : cents;
}

// Past kIntegerPathLimit the fifteen digits come from std::to_chars, which
// rounds the exact binary value correctly, and the rest are zeros: written
// from decimal digits, never through a machine integer, so 1e300 is as exact
// as 1.25.
void writeLargeCents(double magnitude, Cents &cents)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, kSignificantDigits - 1)
                         .ptr;
    // buffer holds "d.dddddddddddddde+XXX": the exponent follows "e+".
    const char *exponentText = buffer.data() + kSignificantDigits + 3;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);

    cents.digits[0] = buffer[0];
    std::copy(buffer.begin() + 2, buffer.begin() + kSignificantDigits + 1,
              cents.digits.begin() + 1);
    cents.size = static_cast<std::size_t>(exponent) + 3;
    std::fill(cents.digits.begin() + kSignificantDigits, cents.digits.begin() + cents.size, '0');
}

void writeCentsCount(std::uint64_t count, Cents &cents)
{
    if (count > 0) {
        char *first = cents.digits.data();
        cents.size = static_cast<std::size_t>(
            std::to_chars(first, first + cents.digits.size(), count).ptr - first);
    }
}

// One object filled in place: the buffer is too large to copy on the way out.
Cents centsOf(double magnitude)
{
    Cents cents;
    if (magnitude >= kIntegerPathLimit) {
        writeLargeCents(magnitude, cents);
    } else if (magnitude >= kSmallestWithCents) {
        writeCentsCount(roundToCents(toDecimal15(magnitude)), cents);
    }
    return cents;
}

} // namespace

std::string FormatAmount(double value, const NumberSeparators &separators)
{
    if (!std::isfinite(value)) {
        return {};
    }
    const Cents cents = centsOf(std::fabs(value));
    const bool negative = std::signbit(value) && cents.size > 0;
    const std::size_t integerDigits = cents.size > 2 ? cents.size - 2 : 0;
    const std::size_t separatorCount = integerDigits > 0 ? (integerDigits - 1) / 3 : 0;

    // Written in place; the zeros it starts with stand for the missing
    // leading digits of the cents, as in ".05".
    std::string text((negative ? 1 : 0) + integerDigits + separatorCount * separators.group.size() +
                         separators.decimal.size() + 2,
                     '0');
    char *out = text.data();
    const auto put = [&out](std::string_view piece) {
        for (const char c : piece) {
            *out++ = c;
        }
    };
    if (negative) {
        *out++ = '-';
    }
    std::string_view digits(cents.digits.data(), cents.size);
    const std::size_t firstGroup = integerDigits - separatorCount * 3;
    put(digits.substr(0, firstGroup));
    digits.remove_prefix(firstGroup);
    for (std::size_t i = 0; i < separatorCount; ++i) {
        put(separators.group);
        put(digits.substr(0, 3));
        digits.remove_prefix(3);
    }
    put(separators.decimal);
    out += 2 - digits.size();
    put(digits);
    return text;
}

std::size_t LongestAmountLength(const NumberSeparators &separators)
{
    constexpr std::size_t groups = (kMaxIntegerDigits - 1) / 3;
    return 1 + kMaxIntegerDigits + groups * detail::characterCount(separators.group) +
           detail::characterCount(separators.decimal) + 2;
}

} // namespace fee
