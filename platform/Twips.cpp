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
        rounded = 2.0 * std::round(value / 2.0);
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(rounded, lowest, highest));
}

TwipsPerPixel screenTwipsPerPixel(const QScreen *screen)
{
    if (screen == nullptr) {
        return {};
    }
    const double dpiX = screen->logicalDotsPerInchX();
    const double dpiY = screen->logicalDotsPerInchY();
    TwipsPerPixel result;
    if (dpiX > 0.0) {
        result.x = kTwipsPerInch / dpiX;
    }
    if (dpiY > 0.0) {
        result.y = kTwipsPerInch / dpiY;
    }
    return result;
}

PixelSpan pixelSpan(int start, int length, int twipsPerPixel)
{
    const double ratio = twipsPerPixel > 0 ? twipsPerPixel : 15;
    const int first = roundHalfEven(start / ratio);
    const int last = roundHalfEven((start + length) / ratio);
    return {first, last - first};
}

} // namespace platform
