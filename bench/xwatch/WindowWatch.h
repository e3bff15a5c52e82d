#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

// The X side of bench/startup and bench/latency: which windows appear on the
// root window, and when what is drawn into them reaches the server.
namespace bench {

/// A connection to the display named by DISPLAY and its default screen.
struct Display
{
    xcb_connection_t *connection = nullptr;
    const xcb_screen_t *screen = nullptr;
};

/// Opens the display, or says on stderr that `tool` cannot and gives a
/// null connection.
Display openDisplay(const char *tool);

/// CLOCK_MONOTONIC in nanoseconds, the clock every line the tools print is
/// stamped with.
long long monotonicNanoseconds();

struct FreeDeleter
{
    void operator()(void *block) const { std::free(block); }
};

/// A reply or an event from xcb, which the caller owns and frees with free().
template <typename T> using XcbPointer = std::unique_ptr<T, FreeDeleter>;

/// Which pixels of a window have been painted. Only those inside the
/// window's bounding shape count: the server clips what is drawn outside
/// it, so the corners of a rounded window are never painted.
class Coverage
{
public:
    Coverage() = default;
    Coverage(int width, int height, const std::vector<xcb_rectangle_t> &shape);

    /// Marks `area` (window coordinates) painted; true when this is the
    /// paint that completes the window.
    bool paint(const xcb_rectangle_t &area);

private:
    enum class Pixel : std::uint8_t
    {
        outside,
        unpainted,
        painted
    };
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
    long m_unpainted = 0;
};

/// What one event from the server means to the tools.
struct Sighting
{
    enum class Kind
    {
        map,
        damage,
        frame
    };
    Kind kind;
    xcb_window_t window;
    /// For a map: the window is override-redirect (a menu, a tooltip).
    bool overrideRedirect = false;
    /// For a damage: the rectangle painted, in window coordinates.
    xcb_rectangle_t area{};
    /// When the event was read, CLOCK_MONOTONIC nanoseconds.
    long long at = 0;
};

/// Watches the top-level windows of one screen. Every window created on the
/// root gets a damage object at once, before anything can be drawn into it;
/// from its map on, each rectangle drawn is a `damage`, and the first
/// moment every pixel inside its shape has been drawn since the map is its
/// `frame`: the first complete picture of the window.
class WindowWatch
{
public:
    /// Selects the root window's structure events and sets up XDamage;
    /// false, with a line on stderr naming `tool`, when the server refuses.
    bool start(xcb_connection_t *connection, xcb_window_t root, const char *tool);

    /// What `event` means, if anything: a map, then for a mapped window a
    /// damage, then (once) its frame.
    std::vector<Sighting> handle(const xcb_generic_event_t &event);

private:
    struct Watched
    {
        bool mapped = false;
        bool framed = false;
        Coverage coverage;
    };

    Coverage coverageOf(xcb_window_t window) const;

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::uint8_t m_damageNotify = 0;
    std::map<xcb_window_t, Watched> m_windows;
};

} // namespace bench
