#pragma once

#include <string_view>

// The agency whose fee sheet this is. Every value here is made up: the web
// host lies under the reserved .example domain, and the telephone numbers
// use area code 000, which no Turkish exchange has. Each must fit its
// label in the window's small contact font. Views rather than arrays: a
// sanitizer build cannot take the length of a global array at compile time.
namespace agency {

inline constexpr std::u16string_view kName = u"Tovel Ajans";
inline constexpr std::u16string_view kBanner = u"TOVELAJANS   ";
inline constexpr std::u16string_view kWebHost = u"tovelajans.example";
inline constexpr std::u16string_view kTelephone = u"000 555 01 10";
inline constexpr std::u16string_view kFax = u"000 555 01 11";
inline constexpr std::u16string_view kAddress = u"Deneme Sok. No: 1 Kadıköy / İstanbul";

} // namespace agency
