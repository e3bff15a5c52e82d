#pragma once

#include "fee/NumberSeparators.h"

#include <string_view>

namespace fee {

/// Whether typing on at the end of `text` can make it an amount that
/// ReadAmount reads: true for an amount itself and for one on the way
/// ("1." in Turkish on the way to "1.000", "1," in English), false for a
/// text that no further typing mends ("1..", "12.5" in Turkish, "abc").
///
///     MayBecomeAmount("1.", {",", "."})   // true: "1.000"
///     MayBecomeAmount("12.5", {",", "."}) // false
///
/// Typing more means adding characters at the end, as a user on the way to
/// an amount does; up to three digits complete any text that can be
/// completed.
bool MayBecomeAmount(std::string_view text, const NumberSeparators &separators);

} // namespace fee
