#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

// Watches the root window of the X display in $DISPLAY and prints one line
// per window mapped on it, stamped with CLOCK_MONOTONIC when the notice
// arrived, so that bench/startup can set it against the moment it started a
// program:
//
//     ready
//     map <window> <override-redirect 0|1> <monotonic nanoseconds>
//
// "ready" comes only after the server has confirmed the event selection, so
// nothing mapped after it is missed. The watcher blocks on the connection
// (no polling) and ends when the server goes away.
namespace {

struct FreeDeleter
{
    void operator()(void *block) const { std::free(block); }
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

} // namespace

int main()
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "map_watch: cannot open the display\n");
        xcb_disconnect(connection);
        return 2;
    }

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skip = 0; skip < screenNumber && screens.rem > 0; ++skip) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (std::unique_ptr<xcb_generic_error_t, FreeDeleter> error{
            xcb_request_check(connection, selected)}) {
        std::fprintf(stderr, "map_watch: cannot watch the root window (X error %d)\n",
                     error->error_code);
        xcb_disconnect(connection);
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    while (
        std::unique_ptr<xcb_generic_event_t, FreeDeleter> event{xcb_wait_for_event(connection)}) {
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
            continue;
        }
        const long long arrived = monotonicNanoseconds();
        const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        std::printf("map %u %u %lld\n", mapped->window, mapped->override_redirect, arrived);
        std::fflush(stdout);
    }
    xcb_disconnect(connection);
    return 0;
}
