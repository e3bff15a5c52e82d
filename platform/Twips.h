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

/// The screen's twips per pixel in each direction, from its logical dots per
/// inch: 15 on a 96-dpi screen, 12 on a 120-dpi one.
///
/// Qt reports a dense screen either through a higher logical dpi or through a
/// device pixel ratio with the logical dpi left at 96. Both ways the window
/// comes out the same number of device pixels, because Qt scales logical
/// pixels by the ratio and the ratio never enters these values. Without a
/// screen the answer is that of 96 dpi.
struct TwipsPerPixel
{
    double x = 15.0;
    double y = 15.0;
};
TwipsPerPixel screenTwipsPerPixel(const QScreen *screen);

/// Converts a span of twips that starts at `start` to whole pixels by rounding
/// both of its ends, so that spans which meet in twips still meet in pixels.
///
///     pixelSpan(1320, 2415, 15) // {88, 161}
struct PixelSpan
{
    int start = 0;
    int length = 0;
};
PixelSpan pixelSpan(int start, int length, int twipsPerPixel);

} // namespace platform
