#pragma once

#include <QFont>
#include <QStringList>

namespace platform {

/// The two faces the window's layout names.
enum class FontFace
{
    tahoma,
    msSansSerif,
};

/// The families to ask for, best first: the face itself where it is
/// installed, then free faces of similar width that a stock desktop has
/// (Liberation Sans, DejaVu Sans).
///
/// No free look-alike of the two faces is on the list: the ones Debian has
/// draw Turkish capitals without their accents (Ö, Ü, Ğ, İ come out as O, U,
/// G, I) with a bold that is hardly bolder, or are bitmap faces without a
/// bold that draw small, unevenly spaced digits at any size but 96 dpi's.
/// Liberation Sans has nearly Tahoma's widths and every Turkish letter.
QStringList fontFamilies(FontFace face);

/// The font of `face` at `points`, sized in whole pixels through the
/// window's twips per pixel (a point is 20 twips), so that the text grows
/// with the window and nothing else scales it a second time; the ratio is
/// one of screenTwipsPerPixel's. A bold font
/// skips the face when it has no bold style.
///
///     windowFont(FontFace::tahoma, 8.25, true, 15) // Tahoma bold, 11 px
QFont windowFont(FontFace face, double points, bool bold, int twipsPerPixelY);

} // namespace platform
