/*
 * Answers --help and --version from the arguments alone, and otherwise makes the Qt application,
 * lets Module1 open the window and turns its outcome into the exit status.
 */
#include "platform/Application.h"
#include "platform/ExeName.h"
#include "platform/QtTranslations.h"
#include "start/CommandLine.h"
#include "start/Module1.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    // Answered before anything else: no display, no limits and no lock.
    if (const auto answer = CommandLine::answer(argc, argv, platform::exeName().toStdString())) {
        // Output is buffered, so a full disk may show only at the flush; both calls must succeed
        // for status 0.
        return std::fputs(answer->c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    }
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
