#pragma once

#include <QString>
#include <QtGlobal>
#include <qwindowdefs.h>

namespace platform {

/// How a started program's window is to be shown.
inline constexpr qint32 SW_HIDE = 0;
inline constexpr qint32 SW_SHOWNORMAL = 1;
inline constexpr qint32 SW_SHOWDEFAULT = 10;

/// What ShellExecute::execute returns. Anything above 32 means the request
/// was accepted; 0 to 32 say why it was not. These are the values the error
/// table of ShellOpen knows, so a stand-in must keep them.
namespace shellresult {
inline constexpr qint32 kOutOfMemory = 0;
inline constexpr qint32 kFileNotFound = 2;
inline constexpr qint32 kPathNotFound = 3;
inline constexpr qint32 kAccessDenied = 5;
inline constexpr qint32 kNotEnoughMemory = 8;
inline constexpr qint32 kBadFormat = 11;
inline constexpr qint32 kNoAssociation = 31;
inline constexpr qint32 kAccepted = 42;
} // namespace shellresult

/// Asks the desktop to carry out a verb ("open") on a file, a program or an
/// address, and answers in the codes above, so that ShellOpen reads every
/// desktop's outcome through one error table.
///
///     const qint32 r = shell.execute(window->winId(), u"open"_s,
///                                    u"https://example.org"_s, {}, {},
///                                    platform::SW_SHOWNORMAL);
///     const bool accepted = r > 32 || r < 0;
///
/// `parameters` and `directory` only matter when `file` is a program.
/// Implementations must not throw for a request they cannot carry out; they
/// return the failure code instead.
class ShellExecute
{
public:
    virtual ~ShellExecute() = default;

    virtual qint32 execute(WId owner, const QString &operation, const QString &file,
                           const QString &parameters, const QString &directory, qint32 showCmd) = 0;

protected:
    ShellExecute() = default;
    ShellExecute(const ShellExecute &) = default;
    ShellExecute &operator=(const ShellExecute &) = default;
};

} // namespace platform
