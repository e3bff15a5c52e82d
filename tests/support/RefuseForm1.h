#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace testing {

/// An event filter that takes the calculator window off the screen as soon
/// as it is shown, as a window system that refuses the window would. By the
/// class's name, so that a library loaded into the real program can use it
/// without the window's code.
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

} // namespace testing
