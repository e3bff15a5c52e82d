#include "window/Outline.h"

#include "platform/Twips.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace window {

QSize outlineSize(int widthTwips, int heightTwips, int twipsPerPixelX, int twipsPerPixelY)
{
    return {platform::pixelSpan(0, widthTwips, twipsPerPixelX).length,
            platform::pixelSpan(0, heightTwips, twipsPerPixelY).length};
}

QRegion roundedOutline(QSize size, QSize ellipse)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= 0 || height <= 0) {
        return {};
    }
    // An ellipse larger than the window would cut past its middle.
    const double radiusX = std::min(ellipse.width(), width) / 2.0;
    const double radiusY = std::min(ellipse.height(), height) / 2.0;
    const int cornerRows = static_cast<int>(std::ceil(radiusY));

    QRegion region(0, cornerRows, width, std::max(0, height - 2 * cornerRows));
    for (int row = 0; row < cornerRows; ++row) {
        // Distance of the row's middle from the ellipse's centre, as a share of its radius.
        const double dy = (radiusY - (row + 0.5)) / radiusY;
        const double dx = radiusX * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        const int inset = static_cast<int>(std::lround(radiusX - dx));
        const int span = width - 2 * inset;
        if (span <= 0) {
            continue;
        }
        region += QRect(inset, row, span, 1);
        region += QRect(inset, height - 1 - row, span, 1);
    }
    return region;
}

} // namespace window
