#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

// A window that answers each key press with a known delay, to check what
// bench/latency reports: it paints a mark at once when a key is pressed
// and, DELAY milliseconds later, paints the mark again. The first damage of
// a key should come at about 0 ms and the last at about DELAY.
//
//     usage: delayed_echo DELAY
namespace {

struct FreeDeleter
{
    void operator()(void *block) const { std::free(block); }
};

long long monotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000LL + now.tv_nsec / 1'000'000LL;
}

constexpr std::uint16_t kWidth = 160;
constexpr std::uint16_t kHeight = 60;

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: delayed_echo DELAY\n");
        return 2;
    }
    const long long delay = std::stoll(argv[1]);

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "delayed_echo: cannot open the display\n");
        xcb_disconnect(connection);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skip = 0; skip < screenNumber && screens.rem > 0; ++skip) {
        xcb_screen_next(&screens);
    }
    const xcb_screen_t &screen = *screens.data;

    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {screen.white_pixel,
                                    XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0, kWidth, kHeight,
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const xcb_gcontext_t ink = xcb_generate_id(connection);
    xcb_create_gc(connection, ink, window, XCB_GC_FOREGROUND, &screen.black_pixel);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    const xcb_rectangle_t whole{0, 0, kWidth, kHeight};
    const xcb_rectangle_t mark{10, 10, 20, 20};
    auto paint = [&](const xcb_rectangle_t &area) {
        xcb_poly_fill_rectangle(connection, window, ink, 1, &area);
        xcb_flush(connection);
    };

    long long due = -1;
    for (;;) {
        while (std::unique_ptr<xcb_generic_event_t, FreeDeleter> event{
            xcb_poll_for_event(connection)}) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_EXPOSE) {
                paint(whole);
            } else if (type == XCB_KEY_PRESS) {
                paint(mark);
                if (delay > 0) {
                    due = monotonicMilliseconds() + delay;
                }
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            break;
        }
        if (due >= 0 && monotonicMilliseconds() >= due) {
            paint(mark);
            due = -1;
        }
        pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
        const long long wait = due < 0 ? -1 : std::max(0LL, due - monotonicMilliseconds());
        poll(&watched, 1, static_cast<int>(wait));
    }
    xcb_disconnect(connection);
    return 0;
}
