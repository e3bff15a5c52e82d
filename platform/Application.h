#pragma once

#include <QApplication>

#include <memory>

namespace platform {

/// Makes the program's QApplication.
///
/// First it reopens any of the descriptors 0, 1 and 2 that the program was
/// started without on /dev/null, and makes a write to a broken pipe fail
/// with EPIPE instead of ending the process, so that a message nobody reads
/// never stops the program. A relative XDG_RUNTIME_DIR, which would name
/// another folder in every folder the program starts from, is taken out of
/// the environment.
///
/// When Qt finds no window system to show a window on (DISPLAY unset and no
/// Wayland, or a display that has gone away) it would abort the process and
/// leave a core dump, as if the program had crashed. Instead this writes one
/// line to stderr and ends the process with status 1:
///
///     tovel-ajans: no display to show the window on (could not connect to display :7)
///
/// What Qt reports while it connects is held back until the connection is
/// made and then passed on as usual; only a start that fails keeps it to
/// that one line.
///
/// An event whose handling runs out of memory (std::bad_alloc, as a paste
/// of many megabytes does under a tight address space) ends the process at
/// once with status 1 and one line, instead of an abort and a core dump:
///
///     tovel-ajans: out of memory (an event could not be handled)
///
///     int main(int argc, char *argv[])
///     {
///         const auto app = platform::makeApplication(argc, argv);
///         ...
///         return QApplication::exec();
///     }
std::unique_ptr<QApplication> makeApplication(int &argc, char **argv);

} // namespace platform
