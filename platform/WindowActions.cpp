#include "platform/WindowActions.h"

#include "platform/X11Window.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// The atoms of `names`, asked for together so that they cost one round trip
// to the server; XCB_ATOM_NONE where the server did not answer.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t *connection,
                                const std::array<std::string_view, N> &names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i) {
        cookies[i] =
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(names[i].size()), names[i].data());
    }
    std::array<xcb_atom_t, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        result[i] = reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
        std::free(reply);
    }
    return result;
}

// The Motif hints as Qt and the window managers read them: flags,
// functions, decorations, input mode, status.
constexpr uint32_t kMotifFunctions = 1U << 0;
constexpr uint32_t kMotifDecorations = 1U << 1;
constexpr uint32_t kMotifMove = 1U << 2;
constexpr uint32_t kMotifClose = 1U << 5;

} // namespace

void offerMoveAndCloseOnly(QWidget &window)
{
    const X11Window x11 = x11WindowOf(window);
    if (x11.connection == nullptr) {
        return;
    }
    xcb_connection_t *connection = x11.connection;
    const xcb_window_t id = x11.window;
    const auto [motif, property, normal] = atoms<3>(
        connection, {"_MOTIF_WM_HINTS", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL"});
    // Moving stays for the background drag, closing for the window manager's
    // own close (Alt+F4); no decoration, as the window draws its own.
    if (motif != XCB_ATOM_NONE) {
        const std::array<uint32_t, 5> hints{kMotifFunctions | kMotifDecorations,
                                            kMotifMove | kMotifClose, 0, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32,
                            static_cast<uint32_t>(hints.size()), hints.data());
    }
    // Qt puts KDE's override type before the normal one for a frameless
    // window, which Openbox reads as "no functions at all": moving would go.
    // Any other type costs the window its taskbar entry or the focus at
    // start under some window manager.
    if (property != XCB_ATOM_NONE && normal != XCB_ATOM_NONE) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32, 1,
                            &normal);
    }
    xcb_flush(connection);
}

} // namespace platform
