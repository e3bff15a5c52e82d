#include "platform/Application.h"
#include "start/Module1.h"

int main(int argc, char *argv[])
{
    const auto app = platform::makeApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVEL_APP_ID));
    if (!Module1::Main()) {
        return 0;
    }
    return QApplication::exec();
}
