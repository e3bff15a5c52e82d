#include "bench/xwatch/WindowWatch.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

// The X client of bench/latency. It watches the display in $DISPLAY for the
// first top-level window that is mapped, and then types into it with XTest
// at bench/latency's command, timing what is drawn into the window after
// each key (XDamage) with CLOCK_MONOTONIC. It prints
//
//     ready                              once the root window is watched
//     map <monotonic ns>                 the window is mapped
//     frame <monotonic ns>               it has been painted whole since the map
//
// and takes one command a line on standard input, answering each with one line:
//
//     focus                  -> focused | error <X error code>
//         gives the window the keyboard focus;
//     idle <quiet ms> <timeout ms>  -> idle 1 | idle 0
//         waits until nothing has been drawn into the window for quiet ms
//         (0: the timeout passed first);
//     key <keysym> <quiet ms> <timeout ms>  -> key <first ns> <last ns> <damages>
//         presses and releases the key whose keysym (hexadecimal) is given,
//         then collects what is drawn until quiet ms pass without a damage;
//         first and last are the first and the last damage, in nanoseconds
//         after the press was sent, -1 when nothing was drawn within the
//         timeout.
//
// The probe ends when its standard input or the server goes away.
namespace {

class Probe
{
public:
    explicit Probe(xcb_connection_t *connection) : m_connection(connection) {}

    bool start(xcb_window_t root)
    {
        m_root = root;
        const xcb_query_extension_reply_t *test =
            xcb_get_extension_data(m_connection, &xcb_test_id);
        if (test == nullptr || test->present == 0) {
            std::fprintf(stderr, "key_probe: the X server has no XTEST extension\n");
            return false;
        }
        return m_watch.start(m_connection, root, "key_probe");
    }

    int fd() const { return xcb_get_file_descriptor(m_connection); }

    /// Handles what the server has sent; when that was nothing, waits for
    /// more until `deadline` (monotonic ns) and handles that. False when
    /// the connection is gone.
    bool pump(long long deadline)
    {
        if (!drain()) {
            const long long left = deadline - bench::monotonicNanoseconds();
            if (left > 0) {
                pollfd watched{fd(), POLLIN, 0};
                const timespec wait{left / 1'000'000'000LL, left % 1'000'000'000LL};
                ppoll(&watched, 1, &wait, nullptr);
                drain();
            }
        }
        return xcb_connection_has_error(m_connection) == 0;
    }

    std::string run(const std::string &line)
    {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "focus") {
            return focus();
        }
        if (command == "idle") {
            long long quiet = 0;
            long long timeout = 0;
            words >> quiet >> timeout;
            return idle(quiet * 1'000'000LL, timeout * 1'000'000LL);
        }
        if (command == "key") {
            unsigned keysym = 0;
            long long quiet = 0;
            long long timeout = 0;
            words >> std::hex >> keysym >> std::dec >> quiet >> timeout;
            return key(keysym, quiet * 1'000'000LL, timeout * 1'000'000LL);
        }
        return "error unknown command";
    }

private:
    /// Handles every event already sent; true when there was one.
    bool drain()
    {
        bool any = false;
        while (bench::XcbPointer<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
            dispatch(*event);
            any = true;
        }
        return any;
    }

    void dispatch(const xcb_generic_event_t &event)
    {
        for (const bench::Sighting &seen : m_watch.handle(event)) {
            if (seen.kind == bench::Sighting::Kind::map) {
                if (m_window == 0 && !seen.overrideRedirect) {
                    m_window = seen.window;
                    std::printf("map %lld\n", seen.at);
                    std::fflush(stdout);
                }
            } else if (seen.window != m_window) {
                continue;
            } else if (seen.kind == bench::Sighting::Kind::frame) {
                std::printf("frame %lld\n", seen.at);
                std::fflush(stdout);
            } else {
                m_lastDamage = seen.at;
                if (m_keySent != 0 && seen.at >= m_keySent) {
                    if (m_firstAfterKey < 0) {
                        m_firstAfterKey = seen.at - m_keySent;
                    }
                    m_lastAfterKey = seen.at - m_keySent;
                    ++m_damagesAfterKey;
                }
            }
        }
    }

    std::string focus()
    {
        if (m_window == 0) {
            return "error no window";
        }
        const xcb_void_cookie_t set = xcb_set_input_focus_checked(
            m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        if (bench::XcbPointer<xcb_generic_error_t> error{xcb_request_check(m_connection, set)}) {
            return "error " + std::to_string(error->error_code);
        }
        return "focused";
    }

    std::string idle(long long quiet, long long timeout)
    {
        const long long started = bench::monotonicNanoseconds();
        for (;;) {
            const long long now = bench::monotonicNanoseconds();
            const long long calmSince = std::max(started, m_lastDamage);
            if (now - calmSince >= quiet) {
                return "idle 1";
            }
            if (now - started >= timeout) {
                return "idle 0";
            }
            if (!pump(std::min(calmSince + quiet, started + timeout))) {
                return "idle 0";
            }
        }
    }

    xcb_keycode_t keycodeOf(unsigned keysym) const
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        bench::XcbPointer<xcb_get_keyboard_mapping_reply_t> mapping{xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count),
            nullptr)};
        if (!mapping || mapping->keysyms_per_keycode == 0) {
            return 0;
        }
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        for (int code = 0; code < count; ++code) {
            // The first column: what the key types without a modifier.
            if (keysyms[code * mapping->keysyms_per_keycode] == keysym) {
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
            }
        }
        return 0;
    }

    std::string key(unsigned keysym, long long quiet, long long timeout)
    {
        const xcb_keycode_t code = keycodeOf(keysym);
        if (code == 0) {
            return "error no key types that keysym";
        }
        if (!pump(0)) {
            return "error the server went away";
        }
        m_firstAfterKey = -1;
        m_lastAfterKey = -1;
        m_damagesAfterKey = 0;
        xcb_test_fake_input(m_connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        m_keySent = bench::monotonicNanoseconds();
        xcb_flush(m_connection);
        for (;;) {
            const long long now = bench::monotonicNanoseconds();
            long long until = m_keySent + timeout;
            if (m_firstAfterKey >= 0) {
                until = m_keySent + m_lastAfterKey + quiet;
            }
            if (now >= until || !pump(until)) {
                break;
            }
        }
        m_keySent = 0;
        return "key " + std::to_string(m_firstAfterKey) + " " + std::to_string(m_lastAfterKey) +
               " " + std::to_string(m_damagesAfterKey);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    bench::WindowWatch m_watch;
    xcb_window_t m_window = 0;
    long long m_lastDamage = 0;
    long long m_keySent = 0;
    long long m_firstAfterKey = -1;
    long long m_lastAfterKey = -1;
    int m_damagesAfterKey = 0;
};

} // namespace

int main()
{
    const bench::Display display = bench::openDisplay("key_probe");
    if (display.connection == nullptr) {
        return 2;
    }
    xcb_connection_t *connection = display.connection;
    Probe probe(connection);
    if (!probe.start(display.screen->root)) {
        xcb_disconnect(connection);
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    std::string pending;
    for (;;) {
        if (!probe.pump(0)) {
            break;
        }
        pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {probe.fd(), POLLIN, 0}};
        if (poll(watched, 2, -1) < 0) {
            continue;
        }
        if ((watched[0].revents & (POLLIN | POLLHUP)) == 0) {
            continue;
        }
        char chunk[256];
        const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            break;
        }
        pending.append(chunk, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string answer = probe.run(pending.substr(0, end));
            pending.erase(0, end + 1);
            std::printf("%s\n", answer.c_str());
            std::fflush(stdout);
        }
    }
    xcb_disconnect(connection);
    return 0;
}
