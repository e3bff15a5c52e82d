#include "platform/Application.h"
#include "platform/QtTranslations.h"
#include "start/Module1.h"

int main(int argc, char *argv[])
{
    const auto app = platform::makeApplication(argc, argv);
    platform::installQtTranslations();
#ifdef TOVEL_APP_ID
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVEL_APP_ID));
#endif
    if (!Module1::Main()) {
        return 0;
    }
    return QApplication::exec();
}
