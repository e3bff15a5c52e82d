#pragma once

#include <QPoint>

class QMouseEvent;
class QRegion;
class QWidget;

namespace platform {

/// What a top-level window without a frame needs from the window system to
/// have an outline of its own and to be moved by its background, whichever
/// window system it runs on. The window says what its outline is and which
/// presses are on its background; this does the rest:
///   - on X11 it cuts the window with the shape extension, in device pixels,
///     and asks the window manager to offer moving and closing only;
///   - elsewhere (Wayland, offscreen) it gives the window a mask in logical
///     pixels. Where the window system takes a mask for input only
///     (Wayland), the cut corners show the desktop only if the window leaves
///     them unpainted, so the window is translucent and paintBackground()
///     paints inside the outline alone;
///   - a background press hands the move to the window system, or, with no
///     window manager to ask (or one that will not move the window), lets
///     the window follow the mouse until the button is released.
///
///     platform::FramelessWindow m_frameless{*this}; // in the window's members
///     m_frameless.showing(deviceOutline, logicalOutline); // from showEvent()
class FramelessWindow
{
public:
    /// Makes `window` translucent; `window` must outlive this.
    explicit FramelessWindow(QWidget &window);

    /// Call from the window's showEvent(): the native window exists only
    /// then, and the hints and the outline must be in place before it maps.
    /// `deviceOutline` is the outline in the pixels of the window's surface,
    /// `logicalOutline` the same in logical pixels, for a mask where the
    /// window system cannot cut device pixels.
    void showing(const QRegion &deviceOutline, const QRegion &logicalOutline);

    /// Call from the window's closeEvent(): the window leaves as a plain
    /// rectangle.
    void closing();

    /// Fills the window's background inside `deviceOutline` only, from its
    /// paintEvent(). Drawn in device pixels, so that the painted corners are
    /// those of the shape.
    void paintBackground(const QRegion &deviceOutline);

    /// Starts moving the window on `press`, a left press on its background.
    void startMove(const QMouseEvent &press);
    /// Follows the mouse while the window moves itself; false once the move
    /// is over or the window system moves it.
    bool followMove(const QMouseEvent &move);
    /// Ends a move the window made itself on the left button's release; false
    /// for any other release.
    bool endMove(const QMouseEvent &release);
    /// Whether the window is following the mouse itself.
    bool isMoving() const;

private:
    QWidget &m_window;
    bool m_moving = false;
    QPoint m_grabOffset;
};

} // namespace platform
