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

/// How Main left the program.
enum class Started
{
    window,    ///< Form1 is shown; the program lives in its events
    otherCopy, ///< another copy runs, and its message has been closed
    noWindow,  ///< Form1 could not be shown; the lock is given back
};

/// Starts the program. A second copy shows "Program zaten hafızada
/// çalışıyor..." and returns once the message is closed. Otherwise it
/// records the screen's twips per pixel and shows Form1, which deletes
/// itself when closed; the window is assembled here, with the desktop's
/// shell behind its link and installAccessibility's answers for screen
/// readers. When the window cannot be shown it writes one line
/// to stderr and lets go of the lock, so that the failed start never keeps
/// the next one out; a start that has not shown the window within 30
/// seconds of calling Main, because it hangs in the guard or the toolkit,
/// ends the process with status 1 and the same line, with where the start
/// was stuck in brackets:
/// "tovel-ajans: the window could not be shown (waiting for the session bus)".
/// The second copy's message has no such bound: it waits for the user.
///
///     QApplication app(argc, argv);
///     switch (Module1::Main()) { case Module1::Started::window: return QApplication::exec(); ... }
Started Main();

} // namespace Module1
