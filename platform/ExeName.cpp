#include "platform/ExeName.h"

#include <QCoreApplication>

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
    return exeNameOf(QCoreApplication::applicationFilePath());
}

} // namespace platform
