#include "bench/xwatch/WindowWatch.h"

#include <xcb/xcb.h>

#include <cstdio>

// Watches the root window of the X display in $DISPLAY and prints one line
// per window mapped on it, and one when such a window has been painted
// whole for the first time since its map, each stamped with CLOCK_MONOTONIC
// when the notice arrived, so that bench/startup can set them against the
// moment it started a program:
//
//     ready
//     map <window> <override-redirect 0|1> <monotonic nanoseconds>
//     frame <window> <monotonic nanoseconds>
//
// "ready" comes only after the server has confirmed the event selection, so
// nothing mapped after it is missed. The watcher blocks on the connection
// (no polling) and ends when the server goes away.
int main()
{
    const bench::Display display = bench::openDisplay("map_watch");
    if (display.connection == nullptr) {
        return 2;
    }
    xcb_connection_t *connection = display.connection;
    bench::WindowWatch watch;
    if (!watch.start(connection, display.screen->root, "map_watch")) {
        xcb_disconnect(connection);
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    while (bench::XcbPointer<xcb_generic_event_t> event{xcb_wait_for_event(connection)}) {
        for (const bench::Sighting &seen : watch.handle(*event)) {
            if (seen.kind == bench::Sighting::Kind::map) {
                std::printf("map %u %u %lld\n", seen.window, seen.overrideRedirect ? 1U : 0U,
                            seen.at);
            } else if (seen.kind == bench::Sighting::Kind::frame) {
                std::printf("frame %u %lld\n", seen.window, seen.at);
            } else {
                continue;
            }
            std::fflush(stdout);
        }
    }
    xcb_disconnect(connection);
    return 0;
}
