#pragma once

#include <QRegion>
#include <QSize>

namespace window {

/// The window's pixel size from its size in twips, each side divided by its
/// twips per pixel and rounded half to even: 3975 × 5055 twips are 265 × 337
/// pixels at 15 twips per pixel and 331 × 421 at 12.
QSize outlineSize(int widthTwips, int heightTwips, int twipsPerPixelX, int twipsPerPixelY);

/// The ellipse whose quarters cut the window's corners, in device pixels:
/// the same at every density, where only the window's size follows the screen.
inline constexpr QSize kCornerEllipse{40, 40};

/// The rounded outline of a frameless window of `size`: its rectangle with
/// each corner cut by a quarter of an ellipse `ellipse` pixels wide and
/// high, built row by row so the left and right edges mirror each other.
QRegion roundedOutline(QSize size, QSize ellipse = kCornerEllipse);

} // namespace window
