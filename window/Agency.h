#pragma once

// The agency whose fee sheet this is. Every value here is made up: the web
// host lies under the reserved .example domain, and the telephone numbers
// use area code 000, which no Turkish exchange has. Each must fit its
// label in the window's small contact font.
namespace agency {

inline constexpr char16_t kName[] = u"Tovel Ajans";
inline constexpr char16_t kBanner[] = u"TOVELAJANS   ";
inline constexpr char16_t kWebHost[] = u"tovelajans.example";
inline constexpr char16_t kTelephone[] = u"000 555 01 10";
inline constexpr char16_t kFax[] = u"000 555 01 11";
inline constexpr char16_t kAddress[] = u"Deneme Sok. No: 1 Kadıköy / İstanbul";

} // namespace agency
