#pragma once

class QWidget;

namespace platform {

/// Asks the window manager to offer no minimise, maximise or full screen
/// for the top-level frameless `window`. A frameless window that has been minimised or made full
/// screen has no control of its own to come back with.
///
/// On X11 it writes two hints. Qt asks for no function at all in the
/// Motif hints of a frameless window, which leaves them all to the window
/// manager, so the hints ask for moving and closing only. Some window
/// managers (Openbox) take minimise and full screen from the window's type
/// alone and offer both to every normal window, so the window also calls
/// itself a toolbar, the one type they offer neither for, with the normal
/// type after it for those that know no toolbars. Call it once the native
/// window exists and before it maps (from showEvent()); it does nothing off
/// X11.
void offerNoMinimise(QWidget &window);

} // namespace platform
