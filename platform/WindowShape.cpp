#include "platform/WindowShape.h"

#include "platform/X11Window.h"

#include <QRegion>

#include <xcb/shape.h>

#include <vector>

namespace platform {

bool shapeExtensionPresent(const xcb_query_extension_reply_t *answer)
{
    return answer != nullptr && answer->present != 0;
}

namespace {

// The window, where it is an X window and the server has the shape extension.
X11Window shapeTarget(const QWidget &window)
{
    const X11Window x11 = x11WindowOf(window);
    if (x11.connection == nullptr) {
        return {};
    }
    if (!shapeExtensionPresent(xcb_get_extension_data(x11.connection, &xcb_shape_id))) {
        return {};
    }
    return x11;
}

} // namespace

bool setWindowShape(QWidget &window, const QRegion &devicePixels)
{
    const X11Window target = shapeTarget(window);
    if (target.connection == nullptr) {
        return false;
    }
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(static_cast<std::size_t>(devicePixels.rectCount()));
    for (const QRect &rect : devicePixels) {
        rectangles.push_back({static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                              static_cast<uint16_t>(rect.width()),
                              static_cast<uint16_t>(rect.height())});
    }
    // The input shape follows the bounding one unless set apart, so presses
    // in the cut corners go to whatever is under them, as they should.
    xcb_shape_rectangles(target.connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_UNSORTED, target.window, 0, 0,
                         static_cast<uint32_t>(rectangles.size()), rectangles.data());
    xcb_flush(target.connection);
    return true;
}

void clearWindowShape(QWidget &window)
{
    const X11Window target = shapeTarget(window);
    if (target.connection == nullptr) {
        return;
    }
    xcb_shape_mask(target.connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, target.window, 0, 0,
                   XCB_NONE);
    xcb_flush(target.connection);
}

} // namespace platform
