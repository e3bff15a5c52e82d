#pragma once

#include <QString>
#include <QStringView>

namespace platform {

/// The base name of the executable at `path`: what follows the last '/',
/// without a trailing ".exe" in any case (only Windows adds one). An empty
/// path, as a program started with no argv[0] has, gives the name the build
/// gives the program, "tovel-ajans".
///
///     exeNameOf(u"/usr/bin/tovel-ajans") // "tovel-ajans"
QString exeNameOf(QStringView path);

/// The running executable's base name, exeNameOf the real path of its file
/// however it was started (through a symbolic link of another name too):
/// the key of the single-instance lock, the source of the shell's errors
/// and the name that starts the program's lines on stderr. It needs no
/// application object.
QString exeName();

} // namespace platform
