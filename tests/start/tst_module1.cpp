/*
 * Checks how the program starts, both by calling Module1::Main() inside the test process and by
 * running the built program as a child. The in-process tests share one runtime folder, which
 * initTestCase() puts into the environment, so that Main() and a helper process compete for the
 * same lock there. The tests of the built program give it a folder of their own and judge it by
 * its output and exit status. The same executable doubles as that helper: main() turns to holding
 * the lock before any application object exists.
 */
#include "start/Module1.h"

#include "platform/ExeName.h"
#include "platform/InstanceLock.h"
#include "window/Form1.h"

#include "LockHolder.h"
#include "RefuseForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <unistd.h>

using window::Form1;

namespace {

// Hidden forms do not count: topLevelWidgets() lists them too, so visibility is checked apart.
// Returns null when no form is on the screen.
Form1 *shownForm()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<Form1 *>(widget); form != nullptr && form->isVisible()) {
            return form;
        }
    }
    return nullptr;
}

using CloseBox = std::function<void(QMessageBox *)>;

} // namespace

// Lets a test data column carry a function, so that each row brings its own way to close the box.
Q_DECLARE_METATYPE(CloseBox)

class TestModule1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs the slots in the order declared, and the order matters here: this test expects
    // TwipsPerPixelX to be 0 still, while the next one starts the window and leaves it set.
    void secondCopyShowsItsMessageAndEnds_data();
    void secondCopyShowsItsMessageAndEnds();
    void startsOnceTheOtherCopyIsKilled();
    void aWindowThatCannotBeShownGivesBackTheLock();
    void theProgramSaysSoAndEndsWithStatusOne();
    void helpAndVersionNeedNoWindow_data();
    void helpAndVersionNeedNoWindow();

private:
    QTemporaryDir m_runtime;
};

void TestModule1::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    // A runtime folder of this run's own, so that no other copy's lock counts.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    // Makes sure the variable is really what the lock goes by; otherwise the tests could meet the
    // lock of a copy the user is running.
    QCOMPARE(platform::InstanceLock::runtimeDirectory(), m_runtime.path());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestModule1::secondCopyShowsItsMessageAndEnds_data()
{
    QTest::addColumn<CloseBox>("close");

    QTest::newRow("closed with return")
        << CloseBox([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
    QTest::newRow("closed with escape")
        << CloseBox([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    QTest::newRow("closed with its ok button") << CloseBox(
        [](QMessageBox *box) { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
    // Closing the QWindow rather than the widget takes the path a window manager's close request
    // takes.
    QTest::newRow("closed with the title bar's close button")
        << CloseBox([](QMessageBox *box) { box->windowHandle()->close(); });
}

void TestModule1::secondCopyShowsItsMessageAndEnds()
{
    QFETCH(CloseBox, close);

    QProcess firstCopy;
    QVERIFY(testing::startLockHolder(firstCopy, m_runtime.path(), platform::exeName()));

    // Text, icon and button count start at values the checks below do not expect, so a box that
    // was never seen fails the test.
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Information;
    qsizetype buttons = 0;
    unsigned alarmWhileShown = 0;
    QTimer poll;
    poll.setInterval(10);
    // Main() does not return while its message is open, so the box is read and closed from a timer
    // that runs in the box's own event loop. Until the box is up, the timer just tries again 10 ms
    // later.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        poll.stop();
        // alarm(0) cancels a pending alarm and returns the seconds it had left, so 0 means that
        // none was set. It has to be read before the box is closed, as Main() goes on after that.
        alarmWhileShown = ::alarm(0);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->buttons().size();
        close(box);
    });
    poll.start();
    // A way out if the poll never finds a message box: closing whatever modal widget is up lets
    // Main() return, and the comparisons then fail instead of the test hanging. It captures
    // nothing, as it may fire after this function has returned.
    QTimer::singleShot(20000, this, [] {
        if (auto *widget = QApplication::activeModalWidget()) {
            widget->close();
        }
    });

    QCOMPARE(Module1::Main(), Module1::Started::otherCopy);
    // The message waits for the user as long as they take: no deadline
    // stood while it was shown, nor after.
    QCOMPARE(alarmWhileShown, 0U);
    QCOMPARE(::alarm(0), 0U);
    QCOMPARE(text, u"Program zaten hafızada çalışıyor..."_qs);
    QCOMPARE(title, u"Tovel Ajans"_qs);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    QVERIFY(shownForm() == nullptr);
    QCOMPARE(Module1::TwipsPerPixelX, 0);
    QCOMPARE(firstCopy.state(), QProcess::Running);
    testing::killLockHolder(firstCopy);
}

void TestModule1::startsOnceTheOtherCopyIsKilled()
{
    QProcess firstCopy;
    QVERIFY(testing::startLockHolder(firstCopy, m_runtime.path(), platform::exeName()));
    QVERIFY(Module1::AlreadyRunning());
    testing::killLockHolder(firstCopy);

    QCOMPARE(Module1::Main(), Module1::Started::window);
    // The start's deadline ends with it: nothing is left to end the program
    // once the window is shown.
    QCOMPARE(::alarm(0), 0U);
    // Becomes null when the form is destroyed, which the end of this test waits for.
    QPointer<Form1> form = shownForm();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The copy started in this very process is not counted as another one.
    QVERIFY(!Module1::AlreadyRunning());

    // The density reaches Qt either as a logical dpi or as a device pixel
    // ratio (the two ways these tests are run); the window must come out the
    // same number of device pixels both ways, never scaled twice.
    const QScreen *screen = form->screen();
    const int logicalDpi = qRound(screen->logicalDotsPerInchX());
    QCOMPARE(qRound(screen->logicalDotsPerInchY()), logicalDpi);
    // A twip is 1/1440 inch, so a pixel is 1440 / 96 = 15 or 1440 / 120 = 12 twips. Zero marks a
    // density without an expectation and fails the test.
    const int twips = logicalDpi == 96 ? 15 : logicalDpi == 120 ? 12 : 0;
    QVERIFY2(twips != 0, qPrintable(u"no expectation at a logical "_qs +
                                    QString::number(logicalDpi) + u" dpi"_qs));
    QCOMPARE(Module1::TwipsPerPixelX, twips);
    QCOMPARE(Module1::TwipsPerPixelY, twips);
    const double dpr = form->devicePixelRatioF();
    // Logical dpi times pixel ratio gives the real density: 120 x 1 and 96 x 1.25 both make 120.
    // In the second case a form 265 wide covers 265 x 1.25 = 331.25, rounded to 331 device pixels,
    // the same as in the first.
    const int density = qRound(screen->logicalDotsPerInchX() * dpr);
    const QSize device(qRound(form->width() * dpr), qRound(form->height() * dpr));
    if (density == 96) {
        QCOMPARE(device, QSize(265, 337));
    } else if (density == 120) {
        QCOMPARE(device, QSize(331, 421));
    } else {
        QFAIL(qPrintable(u"no expectation for "_qs + QString::number(density) + u" dpi"_qs));
    }
    QCOMPARE(QApplication::focusWidget(), form->box(fee::FeeField::net));

    QTest::mouseClick(form->control(u"Label13"), Qt::LeftButton);
    // Clicking the label ends the form; the wait keeps events running until it is destroyed, so
    // that no form is left for the next test.
    QTRY_VERIFY(form.isNull());
}

void TestModule1::aWindowThatCannotBeShownGivesBackTheLock()
{
    testing::RefuseForm1 refuse;
    qApp->installEventFilter(&refuse);
    const Module1::Started started = Module1::Main();
    qApp->removeEventFilter(&refuse);

    QCOMPARE(started, Module1::Started::noWindow);
    // A lock still held would be refused even to a second InstanceLock in the same process, so
    // getting it proves that Main() let go. The temporary gives it back at the end of the
    // statement.
    QCOMPARE(platform::InstanceLock(m_runtime.path(), platform::exeName()).state(),
             platform::InstanceLock::State::acquired);
    // Unlike shownForm(), this counts hidden forms too: the refused window must be destroyed, not
    // just out of sight.
    const auto anyForm = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget *widget) { return qobject_cast<Form1 *>(widget); });
    };
    QTRY_VERIFY(!anyForm());
}

// The same refusal met by the real program, whose main() must turn it into
// its line on stderr and status 1: what a launcher or a user sees.
void TestModule1::theProgramSaysSoAndEndsWithStatusOne()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
    environment.insert(u"LD_PRELOAD"_qs, QStringLiteral(TOVEL_REFUSE_FORM1));
    // A sanitized program wants its run time first among the libraries.
    environment.insert(u"ASAN_OPTIONS"_qs,
                       environment.value(u"ASAN_OPTIONS"_qs) + u":verify_asan_link_order=0"_qs);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TOVEL_PROGRAM), {});
    QVERIFY(program.waitForFinished(60000));

    const QString name = QFileInfo(QStringLiteral(TOVEL_PROGRAM)).fileName();
    const QStringList lines =
        QString::fromLocal8Bit(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // Must come before lines.last(), which may not be called on an empty list. Only the last line
    // is compared, so libraries may write their own messages before it.
    QVERIFY2(!lines.isEmpty(), "nothing on stderr");
    QCOMPARE(lines.last(), name + u": the window could not be shown"_qs);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
}

namespace {

// Two conditions that would each keep a normal start from showing its window.
enum class Surroundings
{
    noDisplay,
    copyRunning,
};

} // namespace

Q_DECLARE_METATYPE(Surroundings)

void TestModule1::helpAndVersionNeedNoWindow_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<Surroundings>("surroundings");
    QTest::addColumn<QString>("firstLine");

    const QString name = QFileInfo(QStringLiteral(TOVEL_PROGRAM)).fileName();
    const QString usage = u"Usage: "_qs + name + u" [Qt options]"_qs;
    const QString version = name + u" "_qs + QStringLiteral(TOVEL_VERSION);
    QTest::newRow("--help, no display") << u"--help"_qs << Surroundings::noDisplay << usage;
    QTest::newRow("--help, a copy running") << u"--help"_qs << Surroundings::copyRunning << usage;
    QTest::newRow("--version, no display") << u"--version"_qs << Surroundings::noDisplay << version;
    QTest::newRow("--version, a copy running")
        << u"--version"_qs << Surroundings::copyRunning << version;
    QTest::newRow("--version after a Qt option")
        << u"--version"_qs << Surroundings::noDisplay << version;
}

// Answered on standard output with status 0, before the program looks for a
// display or for another copy.
void TestModule1::helpAndVersionNeedNoWindow()
{
    QFETCH(QString, argument);
    QFETCH(Surroundings, surroundings);
    QFETCH(QString, firstLine);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
    QProcess firstCopy;
    if (surroundings == Surroundings::noDisplay) {
        environment.remove(u"DISPLAY"_qs);
        environment.remove(u"WAYLAND_DISPLAY"_qs);
        // Names the platform outright, so that an inherited setting such as offscreen cannot let
        // the program start without a display.
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    } else {
        QVERIFY(testing::startLockHolder(firstCopy, runtime.path(), platform::exeName()));
    }
    QStringList arguments{argument};
    // The row's name decides this, so renaming the row drops the option from the test. The two
    // prepends run backwards to give: -platform xcb --version.
    if (QByteArray(QTest::currentDataTag()).contains("Qt option")) {
        arguments.prepend(u"xcb"_qs);
        arguments.prepend(u"-platform"_qs);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TOVEL_PROGRAM), arguments);
    const bool finished = program.waitForFinished(20000);
    // A failed check leaves the function at once, so the program and the lock holder are both
    // ended first and the timeout is reported only afterwards.
    if (!finished) {
        program.kill();
        program.waitForFinished();
    }
    if (firstCopy.state() != QProcess::NotRunning) {
        testing::killLockHolder(firstCopy);
    }
    QVERIFY2(finished, "the program still runs");

    const QByteArray said = program.readAllStandardOutput();
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(said.endsWith('\n'), said.constData());
    QCOMPARE(QString::fromUtf8(said).section(u'\n', 0, 0), firstLine);
    if (argument == u"--help") {
        QVERIFY2(said.contains("--version"), said.constData());
    } else {
        // Together with the newline required at the end, one newline means that the version line
        // is the whole output.
        QCOMPARE(said.count('\n'), 1);
    }
}

int main(int argc, char **argv)
{
    // Must come before QApplication and the tests: a process started as the holder only keeps the
    // lock and needs no display.
    if (testing::isLockHolder(argc, argv)) {
        return testing::holdLock(argv);
    }
    QApplication app(argc, argv);
    TestModule1 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_module1.moc"
