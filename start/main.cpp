#include "start/Module1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef TOVEL_APP_ID
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVEL_APP_ID));
#endif
    if (!Module1::Main()) {
        return 0;
    }
    return QApplication::exec();
}
