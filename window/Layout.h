#pragma once

#include "fee/FeeField.h"
#include "platform/Fonts.h"
#include "window/Agency.h"

#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

/// The look of Form1 as data: the window's own properties and its 26
/// controls with their places, texts, colours, fonts and tab stops. Form1
/// builds itself by walking this table and has no layout of its own.
namespace layout {

enum class Kind
{
    box,     ///< an amount box, one of the seven fee fields
    label,   ///< a caption, the banner or a contact line
    link,    ///< the agency's web link, a label that opens the agency's page
    picture, ///< one of the SVG pictures in assets/
};

enum class Align
{
    left,
    right,
};

/// A place and size in twips from the window's top-left corner.
struct Twips
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font
{
    platform::FontFace face = platform::FontFace::tahoma;
    double points = 8.25;
    bool bold = false;
};

/// Colours are in the form run time's notation (see platform::formColor).
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kGrey = 0x00808080;
inline constexpr std::uint32_t kDarkRed = 0x000000C0;
inline constexpr std::uint32_t kDarkBlue = 0x00400000;
inline constexpr std::uint32_t kHighlight = 0x8000000D;
inline constexpr std::uint32_t kInactiveTitle = 0x80000003;
inline constexpr std::uint32_t kMenu = 0x80000004;

struct Control
{
    QStringView name{}; ///< the control's name, e.g. "net", "Label13", "Label9(3)"
    Kind kind = Kind::label;
    Twips place{};
    /// A label's caption, or a picture's resource path.
    QStringView content{};
    /// The fee field of a box.
    std::optional<fee::FeeField> field{};
    /// Text colour; none keeps the control's default.
    std::optional<std::uint32_t> foreColor{};
    /// Background colour, drawn only when `opaque`.
    std::optional<std::uint32_t> backColor{};
    bool opaque = false;
    Font font{};
    Align align = Align::left;
    /// The label takes the size of its caption; `place` then only fixes its corner.
    bool autoSize = false;
    /// Position in the tab order, or -1 for pictures, which have none. Only
    /// the boxes take the focus.
    int tabIndex = -1;
    /// What a screen reader announces; empty when the content says it.
    QStringView accessibleName{};
    /// The name of the label beside a box that says what the box holds.
    QStringView caption{};
};

struct Form
{
    QStringView caption;
    Twips size;
    std::uint32_t backColor = kWhite;
    std::uint32_t foreColor = kHighlight;
    Font font{};
    QStringView icon;
};

inline constexpr std::size_t kControlCount = 26;

/// The window itself.
extern const Form kForm;

inline constexpr Font kFormFont{.face = platform::FontFace::tahoma, .points = 8.25, .bold = true};
inline constexpr Font kBoxFont{.face = platform::FontFace::msSansSerif, .points = 8.25};
inline constexpr Font kGrandTotalFont{
    .face = platform::FontFace::msSansSerif, .points = 9.75, .bold = true};
inline constexpr Font kContactFont{.face = platform::FontFace::tahoma, .points = 8.25};
inline constexpr Font kAddressFont{.face = platform::FontFace::tahoma, .points = 6.75};
inline constexpr Font kBannerFont{.face = platform::FontFace::tahoma, .points = 14.25};

/// The controls in the order in which the window stores them, which is their
/// drawing order from the top down: an earlier control is drawn over a later
/// one where they overlap. A box names its field and its caption.
// Each place is {left, top, width, height} in twips.
// clang-format off
inline constexpr std::array<Control, kControlCount> kControls = {{
    {.name = u"geneltoplam", .kind = Kind::box, .place = {1320, 3360, 2415, 360},
     .field = fee::FeeField::geneltoplam, .font = kGrandTotalFont, .align = Align::right,
     .tabIndex = 12, .accessibleName = u"GEN.TOPLAM", .caption = u"Label7"},
    {.name = u"kdv", .kind = Kind::box, .place = {1320, 3000, 2415, 285},
     .field = fee::FeeField::kdv, .font = kBoxFont, .align = Align::right,
     .tabIndex = 10, .accessibleName = u"Kdv", .caption = u"Label6"},
    {.name = u"toplam", .kind = Kind::box, .place = {1320, 2640, 2415, 285},
     .field = fee::FeeField::toplam, .font = kBoxFont, .align = Align::right,
     .tabIndex = 8, .accessibleName = u"Ara toplam", .caption = u"Label5"},
    {.name = u"ajans", .kind = Kind::box, .place = {1320, 2280, 2415, 285},
     .field = fee::FeeField::ajans, .font = kBoxFont, .align = Align::right,
     .tabIndex = 6, .accessibleName = u"Ajans servisi", .caption = u"Label4"},
    {.name = u"stopaj", .kind = Kind::box, .place = {1320, 1560, 2415, 285},
     .field = fee::FeeField::stopaj, .font = kBoxFont, .align = Align::right,
     .tabIndex = 4, .accessibleName = u"Stopaj", .caption = u"Label3"},
    {.name = u"brut", .kind = Kind::box, .place = {1320, 1920, 2415, 285},
     .field = fee::FeeField::brut, .font = kBoxFont, .align = Align::right,
     .tabIndex = 3, .accessibleName = u"Brut", .caption = u"Label2"},
    {.name = u"net", .kind = Kind::box, .place = {1320, 1200, 2415, 285},
     .field = fee::FeeField::net, .font = kBoxFont, .align = Align::right,
     .tabIndex = 2, .accessibleName = u"Net", .caption = u"Label1"},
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

namespace detail {

// Reached only when a control's name is not in the table: a call of a
// function that is not constexpr makes the name's constant evaluation fail.
void noControlIsNamed(QStringView name);

constexpr bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

constexpr std::size_t indexOf(QStringView name)
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (sameName(kControls[i].name, name)) {
            return i;
        }
    }
    noControlIsNamed(name);
    return kControlCount;
}

} // namespace detail

/// A control of the window by its name in the table, `u"Label13"`, or by its
/// row there. A name that no control has does not compile.
class ControlName
{
public:
    // Implicit, so that a call reads control(u"Label13").
    template <std::size_t N>
    consteval ControlName(const char16_t (&name)[N])
        : m_index(detail::indexOf(QStringView(name, N - 1)))
    {}

    /// `row` is one of kControls.
    explicit constexpr ControlName(const Control &row)
        : m_index(static_cast<std::size_t>(&row - kControls.data()))
    {}

    /// The control's position in kControls.
    constexpr std::size_t index() const { return m_index; }
    constexpr const Control &row() const { return kControls[m_index]; }

private:
    std::size_t m_index;
};

/// The caption beside the box of `field`: Label5 for toplam.
constexpr ControlName captionOf(fee::FeeField field)
{
    for (const Control &control : kControls) {
        if (control.field == field) {
            return ControlName(kControls[detail::indexOf(control.caption)]);
        }
    }
    detail::noControlIsNamed(u"");
    return ControlName(kControls[0]);
}

} // namespace layout
