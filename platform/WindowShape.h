#pragma once

class QRegion;
class QWidget;
struct xcb_query_extension_reply_t;

namespace platform {

/// Whether the X server's answer about its shape extension lets a window
/// be cut by it: only an answer saying that the extension is present. A
/// server may answer and lack it; no answer at all is as absent.
bool shapeExtensionPresent(const xcb_query_extension_reply_t *answer);

/// Cuts the outline of the top-level `window` to `devicePixels`, a region
/// in the pixels of the window's own surface, and tells whether the window
/// system took it so. Qt's QWidget::setMask() takes the region in logical
/// pixels and scales it by the device pixel ratio, which at a ratio of 1.25
/// cannot draw a corner pixel for pixel; the X11 shape extension takes device
/// pixels as they are. The window must have its native window already (call
/// it from showEvent()). False where there is no such way (offscreen,
/// Wayland): the caller then gives the window a mask in logical pixels.
///
///     if (!platform::setWindowShape(*this, roundedOutline(deviceSize)))
///         setMask(roundedOutline(size()));
bool setWindowShape(QWidget &window, const QRegion &devicePixels);

/// Gives the window back its plain rectangle, where setWindowShape() cut it.
void clearWindowShape(QWidget &window);

} // namespace platform
