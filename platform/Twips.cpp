/*
 * Derives whole twips-per-pixel ratios from a screen's dpi and turns twip spans into pixels, both
 * through roundHalfEven().
 */
#include "platform/Twips.h"

#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

int roundHalfEven(double value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    double rounded = std::round(value);
    if (std::abs(value - std::trunc(value)) == 0.5) {
        // std::round() alone takes 2.5 to 3; halving first gives 1.25, rounded to 1 and doubled to
        // 2.
        rounded = 2.0 * std::round(value / 2.0);
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped first, as casting a double outside int's range is undefined.
    return static_cast<int>(std::clamp(rounded, lowest, highest));
}

namespace {

int twipsPerPixelAt(double logicalDpi)
{
    constexpr int atDefaultDpi = kTwipsPerInch / 96;
    if (!std::isfinite(logicalDpi) || logicalDpi <= 0.0) {
        return atDefaultDpi;
    }
    // From 2880 dpi up the quotient rounds to 0, which pixelSpan() would divide by.
    return std::max(1, roundHalfEven(kTwipsPerInch / logicalDpi));
}

} // namespace

TwipsPerPixel screenTwipsPerPixel(double logicalDpiX, double logicalDpiY)
{
    return {twipsPerPixelAt(logicalDpiX), twipsPerPixelAt(logicalDpiY)};
}

TwipsPerPixel screenTwipsPerPixel(const QScreen *screen)
{
    if (screen == nullptr) {
        return {};
    }
    return screenTwipsPerPixel(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
}

PixelSpan pixelSpan(int start, int length, int twipsPerPixel)
{
    const double ratio = twipsPerPixel;
    const int first = roundHalfEven(start / ratio);
    // At 15, spans 0 to 8 and 8 to 16 both end at pixel 1, giving lengths 1 and 0.
    const int last = roundHalfEven((start + length) / ratio);
    return {first, last - first};
}

} // namespace platform
