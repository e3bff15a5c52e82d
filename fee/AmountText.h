#pragma once

#include "fee/NumberSeparators.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fee {

/// Writes an amount the way every box shows it: the value taken at 15
/// significant digits, rounded to two decimals with halves away from zero,
/// no leading integer zero, the integer part grouped by threes.
///
///     FormatAmount(1250, {".", ","})   // "1,250.00"
///     FormatAmount(0.261, {",", "."})  // ",26"
///     FormatAmount(15.625, {".", ","}) // "15.63"
///
/// A negative value gets a leading minus sign ("-1.50", "-.50"). A negative
/// value that rounds to zero shows no sign: it is written ".00", as zero is,
/// since "-.00" would read back as an amount the user never had.
/// A value that is not finite has no text and gives "".
std::string FormatAmount(double value, const NumberSeparators &separators);

/// The most characters (Unicode code points) a text that `FormatAmount`
/// writes can have: a minus sign, the 309 integer digits of the largest
/// double grouped by threes, the decimal separator and two decimals.
///
///     LongestAmountLength({".", ","})      // 415
///     LongestAmountLength({",", "\u202f"}) // 415: the narrow no-break space is one character
std::size_t LongestAmountLength(const NumberSeparators &separators);

/// Reads a box text as an amount, or nothing when the text is not one.
///
///     ReadAmount("1,711.00", {".", ","}) // 1711
///     ReadAmount(".25", {".", ","})      // 0.25
///     ReadAmount("", {".", ","})         // nullopt
///
/// Accepted: blanks around the number (any white space, line breaks and
/// no-break spaces among it), one leading sign, decimal digits with
/// at most one decimal separator, and group separators only where the
/// locale's grouping by three puts them, after a first group that is not all
/// zeros ("0.250" is no amount on a Turkish desktop, where "0,250" is a
/// quarter). Refused: an empty text, a lone separator, exponents, hex, "inf"
/// and "nan", digits of other scripts, trailing rubbish, numbers past the
/// range of a double, and any text longer than the longest that
/// `FormatAmount` writes. Every text that `FormatAmount` writes reads back
/// as the value it shows.
std::optional<double> ReadAmount(std::string_view text, const NumberSeparators &separators);

/// The amount text that a text pasted from another program stands for, or
/// nothing when it stands for none. Blanks around it go (a spreadsheet
/// cell's line break, a web page's no-break space); one of `currencyMarkers`
/// before the amount (after its sign, if any) or after it goes, with or
/// without a blank beside it, a marker of ASCII letters (TL, an ISO code)
/// in any case and any other (₺, $) only as it is; and where the locale
/// groups with a full stop, a comma or a blank, a blank or a no-break space
/// (U+00A0, U+202F) before a group of three digits becomes the locale's
/// group separator. A text groups one way only, never with a blank beside
/// the locale's own separator, and a plain blank only in a text with a
/// decimal part. What is left must read with `ReadAmount`, so a text of
/// two lines, of two amounts or with other letters stands for no amount.
/// A text that may mean two amounts stands for none: one whose mark names a
/// currency written the other way round from the locale (₺, TL and TRY with
/// a decimal comma; $, USD, £ and GBP with a decimal point) and that reads
/// as another amount that way, as "₺1.500" does on an English desktop.
///
///     PastedAmount("1.234,56\r\n", {",", "."}, {})         // "1.234,56"
///     PastedAmount("$1,234.56", {".", ","}, markers)        // "1,234.56"
///     PastedAmount("1\u00a0234,56 TL", {",", "."}, markers) // "1.234,56"
///     PastedAmount("1 234,56 tl", {",", "."}, markers)      // "1.234,56"
///     PastedAmount("12 34,5", {",", "."}, markers)          // nullopt
///     PastedAmount("100 200", {",", "."}, markers)          // nullopt: one number or two
///     PastedAmount("₺1.500", {".", ","}, markers)           // nullopt: 1500 or 1.5
///     PastedAmount("₺1,500.00", {".", ","}, markers)        // "1,500.00"
///     PastedAmount("12 elma", {",", "."}, markers)          // nullopt
///
/// where `markers` holds "$", "TL" and the like.
std::optional<std::string> PastedAmount(std::string_view text, const NumberSeparators &separators,
                                        std::span<const std::string> currencyMarkers);

/// Decides whether a character typed into a box is kept: the full stop (46)
/// in every locale, the digits 0 to 9 (48 to 57), backspace (8), and the
/// locale's decimal and group separators, each when it is a single
/// character that is no control code. Returns the code when it is kept,
/// else 0, which cancels the character.
///
///     FilterAmountKey(u'7', {".", ","}) // u'7'
///     FilterAmountKey(u',', {",", "."}) // u',': the decimal comma of Turkish
///     FilterAmountKey(u',', {".", ","}) // u',': it groups thousands in English
///     FilterAmountKey(u'.', {",", "."}) // u'.': typeable everywhere, it groups here
///     FilterAmountKey(22, {".", ","})   // 0: Ctrl+V's control code
std::uint16_t FilterAmountKey(std::uint16_t code, const NumberSeparators &separators);

} // namespace fee
