#include "platform/DesktopShellExecute.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <new>
#include <optional>

namespace platform {
namespace {

bool isDefaultVerb(const QString &operation)
{
    return operation.isEmpty() || operation.compare(u"open", Qt::CaseInsensitive) == 0;
}

// RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":". A File that
// starts so is an address and is never looked up on disk, whatever a folder
// holds: otherwise a planted "http:/host" would win over the address
// "http://host". One letter before the colon is a drive ("C:\Tools"), not
// a scheme; no scheme in use is that short.
bool hasScheme(const QString &file)
{
    const qsizetype colon = file.indexOf(u':');
    if (colon < 2) {
        return false;
    }
    const auto isLetter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    if (!isLetter(file.at(0))) {
        return false;
    }
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = file.at(i);
        if (!isLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.') {
            return false;
        }
    }
    return true;
}

// Qt takes a name that starts with ':' for one of its resources, so the
// paths are joined here, not by QDir.
bool isAbsolute(const QString &path)
{
    return path.startsWith(u'/');
}

// A file name is an absolute path, or one relative to the Directory given.
// The folder the program was started from is anybody's, so it never
// decides what a click opens or starts.
std::optional<QFileInfo> locate(const QString &file, const QString &directory)
{
    if (isAbsolute(file)) {
        return QFileInfo(file);
    }
    if (!directory.isEmpty()) {
        return QFileInfo(directory + u'/' + file);
    }
    return std::nullopt;
}

qint32 openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url) ? shellresult::kAccepted : shellresult::kNoAssociation;
}

qint32 startProgram(const QFileInfo &program, const QString &parameters, const QString &directory)
{
    QProcess process;
    process.setProgram(program.absoluteFilePath());
    process.setArguments(QProcess::splitCommand(parameters));
    if (!directory.isEmpty()) {
        process.setWorkingDirectory(QFileInfo(directory).absoluteFilePath());
    }
    // The file, its folder and the working folder were found above, so an
    // exec that still fails met a file the system cannot run.
    return process.startDetached() ? shellresult::kAccepted : shellresult::kBadFormat;
}

} // namespace

qint32 DesktopShellExecute::execute(WId, const QString &operation, const QString &file,
                                    const QString &parameters, const QString &directory, qint32)
{
    try {
        if (!isDefaultVerb(operation)) {
            return shellresult::kNoAssociation;
        }
        if (file.isEmpty()) {
            return shellresult::kFileNotFound;
        }
        // A relative Directory would again be the current folder's say.
        if (!directory.isEmpty() && (!isAbsolute(directory) || !QFileInfo(directory).isDir())) {
            return shellresult::kPathNotFound;
        }

        if (hasScheme(file)) {
            return openWithDesktop(QUrl(file));
        }
        const std::optional<QFileInfo> target = locate(file, directory);
        if (!target) {
            return shellresult::kFileNotFound;
        }
        if (!target->exists()) {
            return target->dir().exists() ? shellresult::kFileNotFound : shellresult::kPathNotFound;
        }
        if (target->isFile() && target->isExecutable()) {
            return startProgram(*target, parameters, directory);
        }
        if (!target->isReadable()) {
            return shellresult::kAccessDenied;
        }
        return openWithDesktop(QUrl::fromLocalFile(target->absoluteFilePath()));
    } catch (const std::bad_alloc &) {
        return shellresult::kNotEnoughMemory;
    }
}

ShellExecute &desktopShell()
{
    static DesktopShellExecute desktop;
    return desktop;
}

} // namespace platform
