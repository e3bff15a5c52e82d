#pragma once

class QWidget;

namespace platform {

/// Asks the window manager to let the top-level frameless `window` be
/// moved and closed only, and to draw no frame: a frameless window that has
/// been maximised has no control of its own to come back with, and one
/// without a taskbar entry is lost once covered.
///
/// On X11 it writes the Motif hints, as Qt asks for no function at all in
/// those of a frameless window, which leaves them all to the window
/// manager; window managers that honour them (metacity) then offer no
/// minimise or maximise. The window declares the normal type alone, so
/// that window managers list it, put it on top and give it the focus at
/// start as they do any application's window; Openbox offers minimise and
/// full screen to every normal window whatever its hints, and a minimised
/// window comes back from the taskbar. Call it once the native window
/// exists and before it maps (from showEvent()); it does nothing off X11.
void offerMoveAndCloseOnly(QWidget &window);

} // namespace platform
