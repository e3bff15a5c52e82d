#pragma once

#include "fee/FeeField.h"
#include "platform/Fonts.h"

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

/// The controls in the order in which the window stores them, which is their
/// drawing order from the top down: an earlier control is drawn over a later
/// one where they overlap.
extern const std::array<Control, kControlCount> kControls;

/// The position of the control named `name` in `kControls`.
std::size_t indexOf(QStringView name);

/// The name of the caption beside the box of `field`: "Label5" for toplam.
QStringView captionOf(fee::FeeField field);

} // namespace layout
