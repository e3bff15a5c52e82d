#pragma once

class QScreen;

namespace platform {

/// Twips are the window's unit of place and size: a twentieth of a printer's
/// point, so 1440 to the inch.
inline constexpr int kTwipsPerInch = 1440;

/// Rounds to the nearest integer, halves to the even neighbour, the way the
/// window's measures are turned into whole pixels.
///
///     roundHalfEven(2.5)    // 2
///     roundHalfEven(3.5)    // 4
///     roundHalfEven(331.25) // 331
int roundHalfEven(double value);

/// The screen's whole twips per pixel in each direction, from its logical
/// dots per inch: 15 on a 96-dpi screen, 12 on a 120-dpi one, never less
/// than 1. This is where a ratio enters the program and the one place it is
/// checked: a dpi that is not a positive finite number gives 96 dpi's 15, and
/// so does a missing screen; everything that takes a ratio relies on it.
///
/// Qt reports a dense screen either through a higher logical dpi or through a
/// device pixel ratio with the logical dpi left at 96. Both ways the window
/// comes out the same number of device pixels, because Qt scales logical
/// pixels by the ratio and the ratio never enters these values.
///
///     screenTwipsPerPixel(96.0, 120.0) // {15, 12}
struct TwipsPerPixel
{
    int x = 15;
    int y = 15;
};
TwipsPerPixel screenTwipsPerPixel(const QScreen *screen);
TwipsPerPixel screenTwipsPerPixel(double logicalDpiX, double logicalDpiY);

/// Converts a span of twips that starts at `start` to whole pixels by rounding
/// both of its ends, so that spans which meet in twips still meet in pixels.
/// `twipsPerPixel` is one of screenTwipsPerPixel's, so at least 1.
///
///     pixelSpan(1320, 2415, 15) // {88, 161}
struct PixelSpan
{
    int start = 0;
    int length = 0;
};
PixelSpan pixelSpan(int start, int length, int twipsPerPixel);

} // namespace platform
