#include "bench/xwatch/WindowWatch.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdio>
#include <string>

// A window that answers each key press with a known delay, to check what
// bench/latency reports: it paints a mark at once when a key is pressed
// and, DELAY milliseconds later, paints the mark again. The first damage of
// a key should come at about 0 ms and the last at about DELAY.
//
//     usage: delayed_echo DELAY
namespace {

constexpr long long kNanosecondsPerMillisecond = 1'000'000LL;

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

    const bench::Display display = bench::openDisplay("delayed_echo");
    if (display.connection == nullptr) {
        return 1;
    }
    xcb_connection_t *connection = display.connection;
    const xcb_screen_t &screen = *display.screen;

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
        while (bench::XcbPointer<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_EXPOSE) {
                paint(whole);
            } else if (type == XCB_KEY_PRESS) {
                paint(mark);
                if (delay > 0) {
                    due = bench::monotonicNanoseconds() + delay * kNanosecondsPerMillisecond;
                }
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            break;
        }
        const long long now = bench::monotonicNanoseconds();
        if (due >= 0 && now >= due) {
            paint(mark);
            due = -1;
        }
        pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
        // Rounded up, so that the second mark never comes before its delay.
        const long long wait =
            due < 0 ? -1
                    : (due - now + kNanosecondsPerMillisecond - 1) / kNanosecondsPerMillisecond;
        poll(&watched, 1, static_cast<int>(wait));
    }
    xcb_disconnect(connection);
    return 0;
}
