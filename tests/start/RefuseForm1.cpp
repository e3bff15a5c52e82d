// Loaded into the real program with LD_PRELOAD: takes the calculator window
// off the screen as soon as it is shown, as a window system that refuses
// the window would, so that the program's own main() meets that refusal.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class RefuseForm1 : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("window::Form1")) {
            static_cast<QWidget *>(watched)->hide();
        }
        return false;
    }
};

void refuseForm1()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new RefuseForm1(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(refuseForm1)
