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

/// Makes the window's faces available where the desktop lacks them: Debian's
/// fonts-wine ships a free MS Sans Serif in a folder that fontconfig does not
/// scan, so it is added as an application font. Only the first call does any
/// work.
void ensureWindowFonts();

/// The families to ask for, best first: the face itself, then free faces of
/// similar width that a stock desktop has (Liberation Sans, DejaVu Sans).
QStringList fontFamilies(FontFace face);

/// The font of `face` at `points`, sized in whole pixels through the
/// window's twips per pixel (a point is 20 twips), so that the text grows
/// with the window and nothing else scales it a second time. A bold font
/// skips the face when it has no bold style.
///
///     windowFont(FontFace::tahoma, 8.25, true, 15) // Tahoma bold, 11 px
QFont windowFont(FontFace face, double points, bool bold, int twipsPerPixelY);

} // namespace platform
