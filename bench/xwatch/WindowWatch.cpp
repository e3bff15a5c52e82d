/*
 * Turns raw X events into sightings of top-level windows: mapped, drawn into, and painted whole
 * for the first time since the map. WindowWatch::start must succeed before handle is given events,
 * because it stores the root and the damage event number that handle compares against. A create
 * notice attaches a damage object, a map notice takes a fresh Coverage from coverageOf, and later
 * damage notices are painted into that Coverage until no pixel is left.
 */
#include "bench/xwatch/WindowWatch.h"

#include <xcb/damage.h>
#include <xcb/shape.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace bench {

Display openDisplay(const char *tool)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect gives a connection object even when it fails, so the error is asked for here and
    // the object still has to be released with xcb_disconnect.
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "%s: cannot open the display\n", tool);
        xcb_disconnect(connection);
        return {};
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The screen number comes from the display name: ":0.1" gives 1, so the iterator steps once
    // past the first root.
    for (int skip = 0; skip < screenNumber && screens.rem > 0; ++skip) {
        xcb_screen_next(&screens);
    }
    return {connection, screens.data};
}

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The seconds are widened before the multiplication so that it is done in 64 bits: 2 s and 5
    // ns give 2000000005.
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Every pixel starts outside, and the shape's rectangles turn theirs to unpainted. With an empty
// shape the count stays 0, and paint never reports completion.
Coverage::Coverage(int width, int height, const std::vector<xcb_rectangle_t> &shape)
    : m_width(width), m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Pixel::outside)
{
    for (const xcb_rectangle_t &part : shape) {
        const int left = std::max(0, static_cast<int>(part.x));
        const int top = std::max(0, static_cast<int>(part.y));
        // Clipped to the window, since a rectangle may start at a negative position: x = -2 with
        // width 10 covers columns 0 to 7.
        const int right = std::min(m_width, part.x + part.width);
        const int bottom = std::min(m_height, part.y + part.height);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                Pixel &pixel = m_pixels[static_cast<std::size_t>(y * m_width + x)];
                // Rectangles may overlap, so a pixel is counted only on its first visit;
                // m_unpainted must equal the number of unpainted entries.
                if (pixel == Pixel::outside) {
                    pixel = Pixel::unpainted;
                    ++m_unpainted;
                }
            }
        }
    }
}

bool Coverage::paint(const xcb_rectangle_t &area)
{
    // Once complete, later paints answer false, so true comes at most once for each Coverage.
    if (m_unpainted == 0) {
        return false;
    }
    const int left = std::max(0, static_cast<int>(area.x));
    const int top = std::max(0, static_cast<int>(area.y));
    const int right = std::min(m_width, area.x + area.width);
    const int bottom = std::min(m_height, area.y + area.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Pixel &pixel = m_pixels[static_cast<std::size_t>(y * m_width + x)];
            if (pixel == Pixel::unpainted) {
                pixel = Pixel::painted;
                --m_unpainted;
            }
        }
    }
    return m_unpainted == 0;
}

bool WindowWatch::start(xcb_connection_t *connection, xcb_window_t root, const char *tool)
{
    m_connection = connection;
    m_root = root;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", tool);
        return false;
    }
    // The server assigns extension event numbers at run time, so this one cannot be a constant.
    m_damageNotify = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    // The extension is not usable before its version has been asked for.
    XcbPointer<xcb_damage_query_version_reply_t> version{xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr)};
    if (!version) {
        std::fprintf(stderr, "%s: the DAMAGE extension does not answer\n", tool);
        return false;
    }

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    // Waits for the server's verdict, so the selection is in force by the time start returns true.
    if (XcbPointer<xcb_generic_error_t> error{xcb_request_check(connection, selected)}) {
        std::fprintf(stderr, "%s: cannot watch the root window (X error %d)\n", tool,
                     error->error_code);
        return false;
    }
    return true;
}

Coverage WindowWatch::coverageOf(xcb_window_t window) const
{
    XcbPointer<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr)};
    // The window can be gone before the question reaches the server; the empty coverage then never
    // yields a frame.
    if (!geometry) {
        return {};
    }
    // The full rectangle stands in when the SHAPE extension is absent or its query fails.
    std::vector<xcb_rectangle_t> shape{{0, 0, geometry->width, geometry->height}};
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(m_connection, &xcb_shape_id);
    if (extension != nullptr && extension->present != 0) {
        XcbPointer<xcb_shape_get_rectangles_reply_t> rectangles{xcb_shape_get_rectangles_reply(
            m_connection, xcb_shape_get_rectangles(m_connection, window, XCB_SHAPE_SK_BOUNDING),
            nullptr)};
        if (rectangles) {
            const xcb_rectangle_t *first = xcb_shape_get_rectangles_rectangles(rectangles.get());
            // Copied, because the rectangles live inside the reply, which is freed at the end of
            // this block.
            shape.assign(first,
                         first + xcb_shape_get_rectangles_rectangles_length(rectangles.get()));
        }
    }
    return {geometry->width, geometry->height, shape};
}

std::vector<Sighting> WindowWatch::handle(const xcb_generic_event_t &event)
{
    // Read before anything else, so the round trips in coverageOf do not delay a map's stamp.
    const long long arrived = monotonicNanoseconds();
    // The top bit only marks events sent by another client with SendEvent.
    const std::uint8_t type = event.response_type & 0x7f;
    std::vector<Sighting> seen;
    if (type == XCB_CREATE_NOTIFY) {
        const auto &created = reinterpret_cast<const xcb_create_notify_event_t &>(event);
        if (created.parent == m_root) {
            // Raw rectangles: one event for each rectangle drawn, nothing to
            // acknowledge. An input-only window refuses, which costs an
            // error event and nothing else.
            xcb_damage_create(m_connection, xcb_generate_id(m_connection), created.window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            // Requests wait in xcb's buffer until flushed, and drawing is reported only once the
            // damage object exists.
            xcb_flush(m_connection);
            m_windows[created.window] = {};
        }
    } else if (type == XCB_MAP_NOTIFY) {
        const auto &mapped = reinterpret_cast<const xcb_map_notify_event_t &>(event);
        if (mapped.event == m_root) {
            Watched &watched = m_windows[mapped.window];
            // Replaces any earlier state, so a window mapped again starts unpainted and can give a
            // second frame.
            watched = Watched{true, false, coverageOf(mapped.window)};
            seen.push_back(
                {Sighting::Kind::map, mapped.window, mapped.override_redirect != 0, {}, arrived});
        }
    } else if (type == m_damageNotify) {
        const auto &damage = reinterpret_cast<const xcb_damage_notify_event_t &>(event);
        const auto found = m_windows.find(damage.drawable);
        if (found != m_windows.end() && found->second.mapped) {
            seen.push_back({Sighting::Kind::damage, damage.drawable, false, damage.area, arrived});
            // After the frame the coverage is left alone. The damage is pushed first, so a caller
            // sees the completing rectangle before the frame, both with the same stamp.
            if (!found->second.framed && found->second.coverage.paint(damage.area)) {
                found->second.framed = true;
                seen.push_back({Sighting::Kind::frame, damage.drawable, false, {}, arrived});
            }
        }
    }
    return seen;
}

} // namespace bench
