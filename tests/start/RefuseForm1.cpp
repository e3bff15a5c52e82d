// Loaded into the real program with LD_PRELOAD: takes the calculator window
// off the screen as soon as it is shown, as a window system that refuses
// the window would, so that the program's own main() meets that refusal.
#include "RefuseForm1.h"

#include <QCoreApplication>

namespace {

void refuseForm1()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new testing::RefuseForm1(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(refuseForm1)
