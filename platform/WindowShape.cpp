#include "platform/WindowShape.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <vector>

namespace platform {

namespace {

// The X connection and the window, where the window is an X window and the
// server has the shape extension.
struct ShapeTarget
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t window = XCB_NONE;
};

ShapeTarget shapeTarget(const QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || window.windowHandle() == nullptr ||
        window.windowHandle()->handle() == nullptr) {
        return {};
    }
    xcb_connection_t *connection = x11->connection();
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(connection, &xcb_shape_id);
    if (shape == nullptr || !shape->present) {
        return {};
    }
    return {connection, static_cast<xcb_window_t>(window.winId())};
}

} // namespace

bool setWindowShape(QWidget &window, const QRegion &devicePixels)
{
    const ShapeTarget target = shapeTarget(window);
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
    const ShapeTarget target = shapeTarget(window);
    if (target.connection == nullptr) {
        return;
    }
    xcb_shape_mask(target.connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, target.window, 0, 0,
                   XCB_NONE);
    xcb_flush(target.connection);
}

} // namespace platform
