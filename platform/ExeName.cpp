#include "platform/ExeName.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QString exeName()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (name.endsWith(u".exe", Qt::CaseInsensitive)) {
        name.chop(4);
    }
    return name;
}

} // namespace platform
