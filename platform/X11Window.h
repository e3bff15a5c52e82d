#pragma once

#include <xcb/xcb.h>

class QWidget;

namespace platform {

/// The X connection and window of a top-level widget.
struct X11Window
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t window = XCB_NONE;
};

/// The X window of `widget` once its native window exists; a null
/// connection where there is none (not yet shown, offscreen, Wayland).
X11Window x11WindowOf(const QWidget &widget);

} // namespace platform
