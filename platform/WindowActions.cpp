#include "platform/WindowActions.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

xcb_atom_t atom(xcb_connection_t *connection, std::string_view name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

// The Motif hints as Qt and the window managers read them: flags,
// functions, decorations, input mode, status.
constexpr uint32_t kMotifFunctions = 1U << 0;
constexpr uint32_t kMotifDecorations = 1U << 1;
constexpr uint32_t kMotifMove = 1U << 2;
constexpr uint32_t kMotifClose = 1U << 5;

} // namespace

void offerNoMinimise(QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || window.windowHandle() == nullptr ||
        window.windowHandle()->handle() == nullptr) {
        return;
    }
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Moving stays for the background drag, closing for the window manager's
    // own close (Alt+F4); no decoration, as the window draws its own.
    const xcb_atom_t motif = atom(connection, "_MOTIF_WM_HINTS");
    if (motif != XCB_ATOM_NONE) {
        const std::array<uint32_t, 5> hints{kMotifFunctions | kMotifDecorations,
                                            kMotifMove | kMotifClose, 0, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32,
                            static_cast<uint32_t>(hints.size()), hints.data());
    }
    const xcb_atom_t property = atom(connection, "_NET_WM_WINDOW_TYPE");
    const std::array<xcb_atom_t, 2> types{atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                          atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
    if (property == XCB_ATOM_NONE || types[0] == XCB_ATOM_NONE || types[1] == XCB_ATOM_NONE) {
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(types.size()), types.data());
    xcb_flush(connection);
}

} // namespace platform
