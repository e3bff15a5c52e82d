/*
 * Turns the outcome of Module1::Main() into the exit status: 0 for a second copy, 1 for no window,
 * else the event loop's own result.
 */
#include "platform/Application.h"
#include "platform/QtTranslations.h"
#include "start/Module1.h"

int main(int argc, char *argv[])
{
    const auto app = platform::makeApplication(argc, argv);
    platform::installQtTranslations();
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVEL_APP_ID));
    switch (Module1::Main()) {
    case Module1::Started::window:
        break;
    case Module1::Started::otherCopy:
        return 0;
    case Module1::Started::noWindow:
        return 1;
    }
    return QApplication::exec();
}
