#include "window/Layout.h"

#include "window/Agency.h"

#include <algorithm>
#include <cstdlib>

namespace layout {

using fee::FeeField;
using platform::FontFace;

namespace {

constexpr Font kFormFont{FontFace::tahoma, 8.25, true};
constexpr Font kBoxFont{FontFace::msSansSerif, 8.25, false};
constexpr Font kGrandTotalFont{FontFace::msSansSerif, 9.75, true};
constexpr Font kContactFont{FontFace::tahoma, 8.25, false};
constexpr Font kAddressFont{FontFace::tahoma, 6.75, false};
constexpr Font kBannerFont{FontFace::tahoma, 14.25, false};

constexpr Control box(QStringView name, FeeField field, Twips place, Font font, int tabIndex,
                      QStringView caption)
{
    return {name,  Kind::box, place,        {},    field,    {},     {},
            false, font,      Align::right, false, tabIndex, caption};
}

constexpr Control picture(QStringView name, Twips place, QStringView resource,
                          QStringView accessibleName = {})
{
    return {name,        Kind::picture, place, resource,      {}, {}, {}, false, kFormFont,
            Align::left, false,         -1,    accessibleName};
}

constexpr Control caption(QStringView name, Twips place, QStringView text, int tabIndex)
{
    return {name,  Kind::label, place,       text, {},       kGrey, {},
            false, kFormFont,   Align::left, true, tabIndex, {}};
}

constexpr Control line(QStringView name, Twips place, QStringView text, Font font, int tabIndex)
{
    return {name,  Kind::label, place,       text,  {},       kGrey, {},
            false, font,        Align::left, false, tabIndex, {}};
}

} // namespace

const Form kForm{agency::kName, {0, 0, 3975, 5055}, kWhite,
                 kHighlight,    kFormFont,          u":/assets/icon.svg"};

// clang-format off
const std::array<Control, kControlCount> kControls = {{
    box(u"geneltoplam", FeeField::geneltoplam, {1320, 3360, 2415, 360}, kGrandTotalFont, 12, u"GEN.TOPLAM"),
    box(u"kdv",         FeeField::kdv,         {1320, 3000, 2415, 285}, kBoxFont, 10, u"Kdv"),
    box(u"toplam",      FeeField::toplam,      {1320, 2640, 2415, 285}, kBoxFont,  8, u"Ara toplam"),
    box(u"ajans",       FeeField::ajans,       {1320, 2280, 2415, 285}, kBoxFont,  6, u"Ajans servisi"),
    box(u"stopaj",      FeeField::stopaj,      {1320, 1560, 2415, 285}, kBoxFont,  4, u"Stopaj"),
    box(u"brut",        FeeField::brut,        {1320, 1920, 2415, 285}, kBoxFont,  3, u"Brut"),
    box(u"net",         FeeField::net,         {1320, 1200, 2415, 285}, kBoxFont,  2, u"Net"),
    picture(u"Image6",  {135, 3840, 240, 195}, u":/assets/eraser.svg", u"Temizle"),
    {u"Label13", Kind::label, {3435, 270, 105, 195}, u"X", {}, kDarkRed, {}, false, kFormFont,
     Align::left, true, 19, u"Kapat"},
    line(u"Label10",    {2040, 3840, 1455, 375}, agency::kWebHost, kContactFont, 18),
    picture(u"Image1",  {120, 120, 930, 1035}, u":/assets/logo.svg", agency::kName),
    line(u"Label9(3)",  {480, 4560, 2895, 375}, agency::kAddress, kAddressFont, 17),
    picture(u"Image4",  {3480, 4320, 255, 180}, u":/assets/fax.svg"),
    picture(u"Image3",  {3510, 4080, 210, 165}, u":/assets/telephone.svg"),
    picture(u"Image5",  {3510, 4575, 210, 135}, u":/assets/envelope.svg"),
    picture(u"Image2",  {3420, 3825, 270, 240}, u":/assets/mouse.svg"),
    line(u"Label9(2)",  {2280, 4320, 1335, 375}, agency::kFax, kContactFont, 16),
    line(u"Label9(1)",  {2280, 4080, 1335, 375}, agency::kTelephone, kContactFont, 15),
    {u"Label8", Kind::label, {0, 480, 3975, 330}, agency::kBanner, {}, kDarkBlue, kInactiveTitle,
     true, kBannerFont, Align::right, false, 14, agency::kName},
    caption(u"Label7",  {135, 3450, 1050, 195}, u"GEN.TOPLAM", 13),
    caption(u"Label6",  {135, 3030, 315, 195}, u"Kdv", 11),
    caption(u"Label5",  {135, 2685, 990, 195}, u"Ara  toplam", 9),
    caption(u"Label4",  {135, 2325, 1080, 195}, u"Ajans servisi", 7),
    caption(u"Label3",  {135, 1575, 555, 195}, u"Stopaj", 5),
    caption(u"Label2",  {135, 1950, 360, 195}, u"Brut", 1),
    // Its back colour never shows: the caption is transparent like the others.
    {u"Label1", Kind::label, {135, 1245, 285, 195}, u"Net", {}, kGrey, kMenu, false, kFormFont,
     Align::left, true, 0, {}},
}};
// clang-format on

std::size_t indexOf(QStringView name)
{
    const auto found =
        std::find_if(kControls.begin(), kControls.end(),
                     [name](const Control &control) { return control.name == name; });
    if (found == kControls.end()) {
        std::abort();
    }
    return static_cast<std::size_t>(found - kControls.begin());
}

} // namespace layout
