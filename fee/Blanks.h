#pragma once

#include <string_view>

namespace fee::detail {

/// `text` (UTF-8) without the white space around it: the blank, the tab, the
/// line breaks and the other white space of Unicode, among them the no-break
/// space (U+00A0) and the narrow no-break space (U+202F) that other programs
/// put around and inside amounts.
///
///     trimBlanks(" 1.234,56\r\n")     // "1.234,56"
///     trimBlanks("\u00a012\u202f5 ") // "12\u202f5": only the ends are trimmed
std::string_view trimBlanks(std::string_view text);

} // namespace fee::detail
