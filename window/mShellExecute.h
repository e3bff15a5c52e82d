#pragma once

#include "platform/ShellExecute.h"

#include <QString>
#include <QtGlobal>
#include <qwindowdefs.h>

namespace mShellExecute {

/// Asks the shell to carry out `Operation` on `File` and says whether it
/// accepted. On failure it leaves the shell's reason in platform::Err():
/// the number and description of its error table and the source
/// "<executable>.GShell"; on success Err is cleared. It never throws.
/// `shell` carries the request out: platform::desktopShell() in the program,
/// a fake in the tests.
///
///     if (!mShellExecute::ShellOpen(u"https://example.org"_s,
///                                   platform::SW_SHOWDEFAULT, {}, {}, u"open"_s,
///                                   window->winId(), platform::desktopShell())) {
///         qDebug() << platform::Err().description;
///     }
///
/// A File whose name contains ".EXE" in any case is shown hidden. With both
/// `Parameters` and `Directory` empty the shell always gets SW_SHOWNORMAL.
/// `Operation` and `Owner` are only read.
bool ShellOpen(const QString &File, qint32 ShowCmd, const QString &Parameters,
               const QString &Directory, const QString &Operation, const WId &Owner,
               platform::ShellExecute &shell) noexcept;

} // namespace mShellExecute
