#include "platform/ExeName.h"

#include <QFileInfo>

namespace platform {

QString exeNameOf(QStringView path)
{
    QStringView name = path.mid(path.lastIndexOf(u'/') + 1);
    if (name.endsWith(u".exe", Qt::CaseInsensitive)) {
        name.chop(4);
    }
    return name.isEmpty() ? QStringLiteral(TOVEL_EXE_NAME) : name.toString();
}

QString exeName()
{
    // The file the kernel runs, whatever link or name started it: a start
    // through a symbolic link is the same program, under the same lock.
    // Decided at the first call, which the program makes before it has an
    // application object to ask.
    static const QString name =
        exeNameOf(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    return name;
}

} // namespace platform
