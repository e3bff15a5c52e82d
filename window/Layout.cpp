/*
 * Holds the window's look as constant tables and finds entries in them by name or by fee field. A
 * control's place in the table is both its drawing order and the index that indexOf returns, while
 * the tab order is kept apart in tabIndex, so moving an entry changes what covers what but not
 * where Tab goes. For example, the logo overlaps the banner and stays visible because it comes
 * earlier. The tab stops follow net, brut, stopaj, although stopaj sits above brut on screen.
 * captionOf leads from a field to a caption's name, which indexOf then turns into a position.
 */
#include "window/Layout.h"

#include "window/Agency.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace layout {

using fee::FeeField;
using platform::FontFace;

namespace {

// The point sizes here come to whole pixels at 96 dots per inch, where a point is 4/3 of a pixel:
// 8.25 gives 11, 6.75 gives 9, 9.75 gives 13 and 14.25 gives 19.
constexpr Font kFormFont{.face = FontFace::tahoma, .points = 8.25, .bold = true};
constexpr Font kBoxFont{.face = FontFace::msSansSerif, .points = 8.25, .bold = false};
// The larger type goes with a taller box, 360 twips against 285 for the others, or 24 pixels
// against 19 at 15 twips per pixel. Change the size and the height together.
constexpr Font kGrandTotalFont{.face = FontFace::msSansSerif, .points = 9.75, .bold = true};
// The telephone and fax labels reach 2280 + 1335 = 3615 twips, past the left edges of their
// pictures at 3510 and 3480. The pictures come earlier in the table and so are drawn over them.
constexpr Font kContactFont{.face = FontFace::tahoma, .points = 8.25, .bold = false};
constexpr Font kAddressFont{.face = FontFace::tahoma, .points = 6.75, .bold = false};
// The banner is 330 twips high, 22 pixels at 15 twips per pixel, which leaves little room around
// 19-pixel type.
constexpr Font kBannerFont{.face = FontFace::tahoma, .points = 14.25, .bold = false};

} // namespace

// Label8 repeats the width of 3975 so that the banner runs from edge to edge; change both
// together. The lowest control, the address label, ends at 4560 + 375 = 4935 twips, which leaves
// 120 below it.
const Form kForm{.caption = agency::kName,
                 .size = {0, 0, 3975, 5055},
                 .backColor = kWhite,
                 .foreColor = kHighlight,
                 .font = kFormFont,
                 .icon = u":/assets/icon.svg"};

// Each place is {left, top, width, height} in twips.
// clang-format off
const std::array<Control, kControlCount> kControls = {{
    {.name = u"geneltoplam", .kind = Kind::box, .place = {1320, 3360, 2415, 360},
     .field = FeeField::geneltoplam, .font = kGrandTotalFont, .align = Align::right,
     .tabIndex = 12, .accessibleName = u"GEN.TOPLAM"},
    {.name = u"kdv", .kind = Kind::box, .place = {1320, 3000, 2415, 285},
     .field = FeeField::kdv, .font = kBoxFont, .align = Align::right,
     .tabIndex = 10, .accessibleName = u"Kdv"},
    {.name = u"toplam", .kind = Kind::box, .place = {1320, 2640, 2415, 285},
     .field = FeeField::toplam, .font = kBoxFont, .align = Align::right,
     .tabIndex = 8, .accessibleName = u"Ara toplam"},
    {.name = u"ajans", .kind = Kind::box, .place = {1320, 2280, 2415, 285},
     .field = FeeField::ajans, .font = kBoxFont, .align = Align::right,
     .tabIndex = 6, .accessibleName = u"Ajans servisi"},
    {.name = u"stopaj", .kind = Kind::box, .place = {1320, 1560, 2415, 285},
     .field = FeeField::stopaj, .font = kBoxFont, .align = Align::right,
     .tabIndex = 4, .accessibleName = u"Stopaj"},
    {.name = u"brut", .kind = Kind::box, .place = {1320, 1920, 2415, 285},
     .field = FeeField::brut, .font = kBoxFont, .align = Align::right,
     .tabIndex = 3, .accessibleName = u"Brut"},
    {.name = u"net", .kind = Kind::box, .place = {1320, 1200, 2415, 285},
     .field = FeeField::net, .font = kBoxFont, .align = Align::right,
     .tabIndex = 2, .accessibleName = u"Net"},
    {.name = u"Image6", .kind = Kind::picture, .place = {135, 3840, 240, 195},
     .content = u":/assets/eraser.svg", .font = kFormFont, .accessibleName = u"Temizle"},
    {.name = u"Label13", .kind = Kind::label, .place = {3435, 270, 105, 195},
     .content = u"X", .foreColor = kDarkRed, .font = kFormFont, .autoSize = true,
     .tabIndex = 19, .accessibleName = u"Kapat"},
    {.name = u"Label10", .kind = Kind::link, .place = {2040, 3840, 1455, 375},
     .content = agency::kWebHost, .foreColor = kGrey, .font = kContactFont, .tabIndex = 18},
    {.name = u"Image1", .kind = Kind::picture, .place = {120, 120, 930, 1035},
     .content = u":/assets/logo.svg", .font = kFormFont, .accessibleName = agency::kName},
    {.name = u"Label9(3)", .kind = Kind::label, .place = {480, 4560, 2895, 375},
     .content = agency::kAddress, .foreColor = kGrey, .font = kAddressFont, .tabIndex = 17},
    {.name = u"Image4", .kind = Kind::picture, .place = {3480, 4320, 255, 180},
     .content = u":/assets/fax.svg", .font = kFormFont},
    {.name = u"Image3", .kind = Kind::picture, .place = {3510, 4080, 210, 165},
     .content = u":/assets/telephone.svg", .font = kFormFont},
    {.name = u"Image5", .kind = Kind::picture, .place = {3510, 4575, 210, 135},
     .content = u":/assets/envelope.svg", .font = kFormFont},
    {.name = u"Image2", .kind = Kind::picture, .place = {3420, 3825, 270, 240},
     .content = u":/assets/mouse.svg", .font = kFormFont},
    {.name = u"Label9(2)", .kind = Kind::label, .place = {2280, 4320, 1335, 375},
     .content = agency::kFax, .foreColor = kGrey, .font = kContactFont, .tabIndex = 16},
    {.name = u"Label9(1)", .kind = Kind::label, .place = {2280, 4080, 1335, 375},
     .content = agency::kTelephone, .foreColor = kGrey, .font = kContactFont, .tabIndex = 15},
    {.name = u"Label8", .kind = Kind::label, .place = {0, 480, 3975, 330},
     .content = agency::kBanner, .foreColor = kDarkBlue, .backColor = kInactiveTitle,
     .opaque = true, .font = kBannerFont, .align = Align::right, .tabIndex = 14,
     .accessibleName = agency::kName},
    {.name = u"Label7", .kind = Kind::label, .place = {135, 3450, 1050, 195},
     .content = u"GEN.TOPLAM", .foreColor = kGrey, .font = kFormFont, .autoSize = true,
     .tabIndex = 13},
    {.name = u"Label6", .kind = Kind::label, .place = {135, 3030, 315, 195},
     .content = u"Kdv", .foreColor = kGrey, .font = kFormFont, .autoSize = true, .tabIndex = 11},
    {.name = u"Label5", .kind = Kind::label, .place = {135, 2685, 990, 195},
     .content = u"Ara  toplam", .foreColor = kGrey, .font = kFormFont, .autoSize = true,
     .tabIndex = 9},
    {.name = u"Label4", .kind = Kind::label, .place = {135, 2325, 1080, 195},
     .content = u"Ajans servisi", .foreColor = kGrey, .font = kFormFont, .autoSize = true,
     .tabIndex = 7},
    {.name = u"Label3", .kind = Kind::label, .place = {135, 1575, 555, 195},
     .content = u"Stopaj", .foreColor = kGrey, .font = kFormFont, .autoSize = true,
     .tabIndex = 5},
    {.name = u"Label2", .kind = Kind::label, .place = {135, 1950, 360, 195},
     .content = u"Brut", .foreColor = kGrey, .font = kFormFont, .autoSize = true,
     .tabIndex = 1},
    // Its back colour never shows: the caption is transparent like the others.
    {.name = u"Label1", .kind = Kind::label, .place = {135, 1245, 285, 195},
     .content = u"Net", .foreColor = kGrey, .backColor = kMenu, .font = kFormFont,
     .autoSize = true, .tabIndex = 0},
}};
// clang-format on

std::size_t indexOf(QStringView name)
{
    // The match is exact, including case and any bracketed number: "Label9(2)" is found, "Label9"
    // is not.
    const auto found =
        std::find_if(kControls.begin(), kControls.end(),
                     [name](const Control &control) { return control.name == name; });
    // An unknown name ends the program in every build, since the position past the end would index
    // outside any array of kControlCount elements.
    if (found == kControls.end()) {
        std::abort();
    }
    // The distance from the start is the zero-based position: "net", the seventh entry, gives 6.
    return static_cast<std::size_t>(found - kControls.begin());
}

// Returns the control's name, not the text it shows: ajans gives "Label4", whose text is "Ajans
// servisi". The view points at a string literal, so it stays valid for the whole run.
QStringView captionOf(FeeField field)
{
    struct Caption
    {
        // Read only by the compile-time check; the lookup itself goes by row position.
        FeeField field;
        QStringView label;
    };
    // Rows must stand in the order of fee::fieldIndex, which is not the order on screen, where
    // stopaj comes before brut.
    static constexpr auto captions = std::to_array<Caption>({
        {FeeField::net, u"Label1"},
        {FeeField::brut, u"Label2"},
        {FeeField::stopaj, u"Label3"},
        {FeeField::ajans, u"Label4"},
        {FeeField::toplam, u"Label5"},
        {FeeField::kdv, u"Label6"},
        {FeeField::geneltoplam, u"Label7"},
    });
    // Stops the build when the rows do not form a field table, because a misplaced row would
    // otherwise quietly pair a box with another field's caption.
    static_assert(fee::isFieldTable(captions));
    return captions[fee::fieldIndex(field)].label;
}

} // namespace layout
