// The calculator window on a real Wayland compositor: run under
// tests/support/weston-session.sh, which gives a headless weston with its debug
// protocol. The window must map at its size, take typing, and show its
// rounded outline: on Wayland a mask only cuts input, so the corners show the
// desktop only if the window draws its shape on a translucent surface.
//
// With TOVEL_WAYLAND_SCREENSHOT=file.png it also keeps the window as the
// compositor showed it, with a rim of the desktop around it; that is how
// docs/screenshot-wayland.png is made.

#include "fee/FeeField.h"
#include "fee/NumberSeparators.h"
#include "window/Accessibility.h"
#include "window/Form1.h"

#include "FakeShellExecute.h"
#include "Separators.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using window::Form1;
using window::installAccessibility;

namespace {

// The plain desktop colour that weston-session.sh gave the compositor.
QColor desktopColour()
{
    return QColor::fromRgb(qEnvironmentVariable("TOVEL_WESTON_BACKGROUND").toUInt(nullptr, 16));
}

QString run(const QString &program, const QStringList &arguments, const QString &folder = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Where the compositor shows the window titled `title`, from its scene graph.
std::optional<QRect> placeOnScreen(const QString &title)
{
    const QString graph = run(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    const QRegularExpression view(
        QStringLiteral(
            R"(top-level window '%1'.*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))")
            .arg(QRegularExpression::escape(title)));
    const QRegularExpressionMatch match = view.match(graph);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QPoint topLeft(match.captured(1).toInt(), match.captured(2).toInt());
    const QPoint end(match.captured(3).toInt(), match.captured(4).toInt());
    return QRect(topLeft, end - QPoint(1, 1));
}

// Whether the screenshot shows anything but the box's plain background inside
// `box`: the typed or derived amount, once the compositor has the new frame.
bool showsText(const QImage &shot, const QRect &box)
{
    const QRect inside = box.adjusted(3, 3, -3, -3);
    const QColor background = shot.pixelColor(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (shot.pixelColor(x, y) != background) {
                return true;
            }
        }
    }
    return false;
}

QImage screenshot()
{
    const QTemporaryDir folder(qEnvironmentVariable("TOVEL_WESTON_DIR") +
                               QStringLiteral("/shot-XXXXXX"));
    run(QStringLiteral("weston-screenshooter"), {}, folder.path());
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return shots.isEmpty()
               ? QImage()
               : QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestWaylandWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mapsAtItsSize();
    void takesTyping();
    void cornersShowTheDesktop();

private:
    testing::FakeShellExecute m_shell;
    std::unique_ptr<Form1> m_form;
    QRect m_place;
};

void TestWaylandWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        QSKIP("needs a Wayland compositor: run under tests/support/weston-session.sh");
    }
    QLocale::setDefault(QLocale::c());
    installAccessibility();
    m_form = std::make_unique<Form1>(testing::kEnglish, 15, 15, m_shell);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestWaylandWindow::mapsAtItsSize()
{
    std::optional<QRect> place;
    QTRY_VERIFY((place = placeOnScreen(m_form->windowTitle())).has_value());
    QCOMPARE(place->size(), QSize(265, 337));
    m_place = *place;
}

void TestWaylandWindow::takesTyping()
{
    QLineEdit *net = m_form->box(fee::FeeField::net);
    QTest::keyClicks(net, QStringLiteral("10-0a0"));
    QCOMPARE(net->text(), QStringLiteral("1000"));
    QTest::keyClick(net, Qt::Key_Backspace);
    QTRY_COMPARE(m_form->box(fee::FeeField::brut)->text(), QStringLiteral("125.00"));
    QCOMPARE(m_form->box(fee::FeeField::geneltoplam)->text(), QStringLiteral("171.10"));
    QVERIFY(m_form->isVisible());
}

void TestWaylandWindow::cornersShowTheDesktop()
{
    if (!m_place.isValid()) {
        QSKIP("the window did not map");
    }
    const QRect &w = m_place;
    // Just inside the outline at the middle of the top and left edges, the
    // window's own white background.
    const QPoint topMiddle(w.center().x(), w.top() + 1);
    const QPoint leftMiddle(w.left() + 1, w.center().y());

    const QColor desktop = desktopColour();
    const QRect brut = m_form->box(fee::FeeField::brut)->geometry().translated(w.topLeft());
    QImage shot;
    QTRY_VERIFY((shot = screenshot()).valid(brut.bottomRight()) && showsText(shot, brut));
    QVERIFY(shot.pixelColor(topMiddle) != desktop);
    QVERIFY(shot.pixelColor(leftMiddle) != desktop);

    const QString keep = qEnvironmentVariable("TOVEL_WAYLAND_SCREENSHOT");
    if (!keep.isEmpty()) {
        QVERIFY(shot.copy(w.adjusted(-8, -8, 8, 8)).save(keep));
    }
    for (const QPoint corner : {w.topLeft(), w.topRight(), w.bottomLeft(), w.bottomRight()}) {
        const QColor seen = shot.pixelColor(corner);
        QVERIFY2(seen == desktop,
                 qPrintable(QStringLiteral("the corner at %1,%2 shows %3, not the desktop's %4")
                                .arg(corner.x())
                                .arg(corner.y())
                                .arg(seen.name(), desktop.name())));
    }
}

QTEST_MAIN(TestWaylandWindow)
#include "tst_waylandwindow.moc"
