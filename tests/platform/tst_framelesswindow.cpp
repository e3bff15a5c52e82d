// Moving a frameless window by its background where no window manager
// moves it (offscreen there is none): the window follows the mouse itself,
// and a move whose release it never saw ends at the next motion.

#include "platform/FramelessWindow.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// A frameless window whose whole surface is background, as small as the
// move needs.
class Dragged : public QWidget
{
public:
    Dragged() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        resize(200, 150);
        // As the calculator's window: it hears the mouse with no button held.
        setMouseTracking(true);
    }

    platform::FramelessWindow frameless{*this};

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton) {
            frameless.startMove(*event);
        }
    }
    void mouseMoveEvent(QMouseEvent *event) override { frameless.followMove(*event); }
    void mouseReleaseEvent(QMouseEvent *event) override { frameless.endMove(*event); }
};

} // namespace

class TestFramelessWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aMoveEndsWithTheRelease_data();
    void aMoveEndsWithTheRelease();
};

void TestFramelessWindow::aMoveEndsWithTheRelease_data()
{
    QTest::addColumn<QString>("release");

    QTest::newRow("the window sees the release") << u"here"_qs;
    // A popup opened in the middle of the drag (a box's Shift+F10) takes the
    // mouse, so the release goes to it.
    QTest::newRow("a menu opened in the drag takes the release") << u"menu"_qs;
}

void TestFramelessWindow::aMoveEndsWithTheRelease()
{
    QFETCH(QString, release);

    Dragged form;
    form.move(100, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QPoint start = form.pos();
    const QPoint at(60, 40);
    const QPoint step(30, 10);
    QWindow *window = form.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseMove(window, at + step);
    QCOMPARE(form.pos(), start + step);
    QVERIFY(form.frameless.isMoving());

    if (release == u"here") {
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    } else {
        QMenu menu;
        menu.addAction(u"Tabloyu kopyala"_qs);
        menu.popup(form.mapToGlobal(at + QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        QTest::keyClick(&menu, Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }
    // The window followed, so the grabbed spot is under the mouse again;
    // a window still following would go one step further.
    QTest::mouseMove(window, at + step);
    QCOMPARE(form.pos(), start + step);
    QVERIFY(!form.frameless.isMoving());
}

QTEST_MAIN(TestFramelessWindow)
#include "tst_framelesswindow.moc"
