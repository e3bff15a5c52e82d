#pragma once

#include <cstdint>

/// The program's start: the single-instance guard, the screen's twips per
/// pixel and the calculator window.
namespace Module1 {

/// The screen's twips per pixel, as platform::screenTwipsPerPixel gives
/// them; 0 until Main has run.
extern std::int32_t TwipsPerPixelX;
extern std::int32_t TwipsPerPixelY;

/// True when another copy of this executable runs for the same user. The
/// first call that finds no other copy keeps the lock for the life of the
/// process. When the lock cannot be made at all (no runtime folder, or one
/// that cannot be written) the answer is false: the guard never keeps a user
/// from the only copy.
bool AlreadyRunning();

/// Starts the program. A second copy shows "Program zaten hafızada
/// çalışıyor..." and returns false once the message is closed. Otherwise it
/// records the screen's twips per pixel, shows Form1, which deletes itself
/// when closed, and returns true; the program then lives in the window's
/// events.
///
///     QApplication app(argc, argv);
///     return Module1::Main() ? QApplication::exec() : 0;
bool Main();

} // namespace Module1
