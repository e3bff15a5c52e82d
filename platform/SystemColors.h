#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <cstdint>

namespace platform {

/// Turns a colour of the window's layout into a QColor. The layout writes
/// colours the way the form run time stores them: a fixed colour is
/// 0x00BBGGRR (blue in the high byte, red in the low one), and a value with
/// the top bit set names system colour number `value & 0xFF`.
///
/// A system colour comes from `palette` where Qt has a role of the same
/// meaning (13, the highlight, is QPalette::Highlight), so the window follows
/// the desktop's theme; the others, such as 3, the inactive title bar, take
/// the usual Windows default for that number.
///
///     formColor(0x00400000)  // dark blue, #000040
///     formColor(0x8000000D)  // the palette's highlight
///     formColor(0x80000003)  // #bfcddb
QColor formColor(std::uint32_t value, const QPalette &palette = QGuiApplication::palette());

} // namespace platform
