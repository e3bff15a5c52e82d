#pragma once

#include "platform/ShellExecute.h"

namespace platform {

/// The desktop's own handlers behind ShellExecute.
///
/// - A `file` that starts with a scheme as RFC 3986 writes it (a letter, then
///   letters, digits, "+", "-" or ".", then ":", as in http:, mailto:, file:)
///   is an address. It goes to the user's default handler through
///   QDesktopServices::openUrl and is never looked up on disk. A single
///   letter before the colon is a drive ("C:\Tools\a.txt"): a file name.
/// - Any other `file` is a file name. It is taken from `directory` when that
///   is given (and must then be an absolute folder), and otherwise only when
///   it is an absolute path; the current folder is never searched, nor PATH.
/// - A program (a file the user may execute) is started detached with
///   `parameters` split into words the way QProcess::splitCommand splits
///   them, and `directory` as its working directory. It is exec'd directly:
///   no shell ever sees the file, the parameters or the directory.
/// - Any other file or a folder goes to the program associated with it,
///   again through QDesktopServices; `parameters` do not apply to it.
///
/// The verbs are "open" and "" (the default verb, which is open); any other
/// verb ("print", "edit", "runas", ...) has no handler here and returns
/// kNoAssociation. The desktop shows no message of ours, so `owner` is not
/// used, and the show command has no portable meaning for a detached
/// program, so it is not used either.
///
/// Nothing here waits for the opened program: the desktop handler and any
/// started program run detached, so execute() returns once the handler or
/// the program has been exec'd. A handler that starts and fails later (an
/// xdg-open that finds no browser) cannot be reported without waiting for
/// it, which would freeze the window; that case counts as accepted. A
/// platform plugin without desktop services (offscreen, minimal) opens
/// nothing, which returns kNoAssociation.
class DesktopShellExecute final : public ShellExecute
{
public:
    qint32 execute(WId owner, const QString &operation, const QString &file,
                   const QString &parameters, const QString &directory, qint32 showCmd) override;
};

/// The desktop's shell, one for the whole program.
ShellExecute &desktopShell();

} // namespace platform
