/*
 * Finds the X connection and window behind a widget, testing for an existing native window first,
 * because winId() would otherwise create one as a side effect.
 */
#include "platform/X11Window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {

X11Window x11WindowOf(const QWidget &widget)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || widget.windowHandle() == nullptr ||
        widget.windowHandle()->handle() == nullptr) {
        return {};
    }
    return {x11->connection(), static_cast<xcb_window_t>(widget.winId())};
}

} // namespace platform
