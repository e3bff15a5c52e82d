#include "platform/DesktopShellExecute.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <new>

namespace platform {
namespace {

bool isDefaultVerb(const QString &operation)
{
    return operation.isEmpty() || operation.compare(u"open", Qt::CaseInsensitive) == 0;
}

// A drive letter ("C:\Tools") parses as a one-letter scheme; no desktop
// scheme is that short, so such a name is taken for a file.
bool isAddress(const QUrl &url)
{
    return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
}

// Windows looks a bare program name up on its search path; PATH is ours.
QFileInfo locate(const QString &file, const QString &directory)
{
    const QFileInfo inPlace(QDir(directory.isEmpty() ? QDir::currentPath() : directory), file);
    if (inPlace.exists() || file.contains(u'/'))
        return inPlace;
    const QString onPath = QStandardPaths::findExecutable(file);
    return onPath.isEmpty() ? inPlace : QFileInfo(onPath);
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
    if (!directory.isEmpty())
        process.setWorkingDirectory(QFileInfo(directory).absoluteFilePath());
    // The file, its folder and the working folder were found above, so an
    // exec that still fails met a file the system cannot run.
    return process.startDetached() ? shellresult::kAccepted : shellresult::kBadFormat;
}

} // namespace

qint32 DesktopShellExecute::execute(WId, const QString &operation, const QString &file,
                                    const QString &parameters, const QString &directory, qint32)
{
    try {
        if (!isDefaultVerb(operation))
            return shellresult::kNoAssociation;
        if (file.isEmpty())
            return shellresult::kFileNotFound;
        if (!directory.isEmpty() && !QFileInfo(directory).isDir())
            return shellresult::kPathNotFound;

        const QUrl url(file);
        // A file that is there wins over an address look-alike such as
        // "notes:2024.txt".
        const QFileInfo target = locate(url.isLocalFile() ? url.toLocalFile() : file, directory);
        if (!target.exists()) {
            if (isAddress(url))
                return openWithDesktop(url);
            return target.dir().exists() ? shellresult::kFileNotFound : shellresult::kPathNotFound;
        }
        if (target.isFile() && target.isExecutable())
            return startProgram(target, parameters, directory);
        if (!target.isReadable())
            return shellresult::kAccessDenied;
        return openWithDesktop(QUrl::fromLocalFile(target.absoluteFilePath()));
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
