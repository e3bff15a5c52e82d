// Mouse events go through the window, as the window system delivers them, so
// that propagation to the form and the press grab are the real ones.
#define QTEST_QPA_MOUSE_HANDLING

#include "FakeShellExecute.h"
#include "FormPlaces.h"
#include "SheetCases.h"
#include "window/Accessibility.h"
#include "window/Agency.h"
#include "window/Form1.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using testing::FakeShellExecute;
using window::Form1;
using window::installAccessibility;

namespace {

// The address the shell is expected to receive: the host shown as the link's text, with the scheme
// put in front.
const QString kPage = u"http://"_s + QStringView(agency::kWebHost).toString();

// Counts the presses that reach the form itself, its own or passed up from a control.
class PressCounter final : public QObject
{
public:
    int presses = 0;

protected:
    // Returning false lets the press go on to the form, so counting does not alter what the form
    // does with it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            ++presses;
        }
        return false;
    }
};

// Asks for the accessible interface of every control as soon as it is
// added to the window, while it is still being built, as a screen reader
// that follows the window's children may.
class EarlyScreenReader final : public QObject
{
protected:
    // Installed on the application, this sees events for every object. ChildAdded can arrive while
    // the child is still under construction, when a cast to its own class would not work yet,
    // whereas isWidgetType already answers correctly.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType()) {
                // The answer is thrown away because asking is the point: Qt keeps the interface it
                // makes for an object, so one made this early is what later queries may get.
                static_cast<void>(QAccessible::queryAccessibleInterface(child));
            }
        }
        return false;
    }
};

// The window with the link, the mouse picture beside it, and the boxes.
struct LinkForm
{
    enum class Accessibility
    {
        AskedAfterwards,
        AskedWhileBuilt
    };

    // `answer` is what the fake shell returns for each request to open something.
    explicit LinkForm(qint32 answer = platform::shellresult::kAccepted,
                      Accessibility accessibility = Accessibility::AskedAfterwards)
        : shell(answer)
    {
        EarlyScreenReader reader;
        if (accessibility == Accessibility::AskedWhileBuilt) {
            // The filter goes on the application because the form does not exist yet; its controls
            // are added during the emplace below.
            QCoreApplication::instance()->installEventFilter(&reader);
        }
        form.emplace(fee::NumberSeparators{}, 15, 15, shell);
        // The reader is a local object, so it is taken off before it goes out of scope. If it was
        // never installed, this does nothing.
        QCoreApplication::instance()->removeEventFilter(&reader);
        link = static_cast<QLabel *>(form->control(u"Label10"));
        form->installEventFilter(&counter);
        form->show();
    }

    // Turns a place name from the data rows into a point in the form's coordinates. Any word
    // without a branch here means the background, so a new place needs its own branch.
    QPoint at(const QString &place) const
    {
        if (place == u"link") {
            return link->geometry().center();
        }
        if (place == u"picture") {
            return form->control(u"Image2")->geometry().center();
        }
        if (place == u"box") {
            return form->box(fee::FeeField::kdv)->geometry().center();
        }
        if (place == u"telephone") {
            return form->control(u"Label9(1)")->geometry().center();
        }
        return testing::backgroundAboveTheBanner(*form).center();
    }

    // The shell and the counter are declared before the form so that they are destroyed after it;
    // the form calls the shell on a click and is filtered by the counter.
    FakeShellExecute shell;
    PressCounter counter;
    // Optional so that the constructor can put the early reader in place first and build the form
    // afterwards.
    std::optional<Form1> form;
    QLabel *link = nullptr;
};

} // namespace

class TestAgencyLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void hover_data();
    void hover();
    void click_data();
    void click();
    void press_data();
    void press();
    void looksAndReadsAsALink_data();
    void looksAndReadsAsALink();
    void keyboardReachesAndOpensTheLink_data();
    void keyboardReachesAndOpensTheLink();
};

void TestAgencyLink::initTestCase()
{
    // The default locale is Turkish, while the fixture hands the form its separators directly, so
    // the amounts checked below do not follow this locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    installAccessibility();
}

// Each path is a list of places the pointer moves through in order. The underline appears on the
// link and goes only when the pointer crosses the background: link, picture, background ends
// without it, while link, picture, telephone ends with it.
void TestAgencyLink::hover_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<bool>("underlined");

    QTest::newRow("a move over the link underlines it") << QStringList{u"link"_s} << true;
    QTest::newRow("leaving the link for the picture keeps the underline")
        << QStringList{u"link"_s, u"picture"_s} << true;
    QTest::newRow("leaving the link for a box keeps the underline")
        << QStringList{u"link"_s, u"box"_s} << true;
    QTest::newRow("crossing the bare background takes the underline away")
        << QStringList{u"link"_s, u"picture"_s, u"background"_s} << false;
    QTest::newRow("a move over the picture alone does not underline")
        << QStringList{u"background"_s, u"picture"_s} << false;
    QTest::newRow("coming back from the background underlines again")
        << QStringList{u"link"_s, u"background"_s, u"link"_s} << true;
    QTest::newRow("leaving the picture for the telephone number keeps the underline")
        << QStringList{u"link"_s, u"picture"_s, u"telephone"_s} << true;
}

void TestAgencyLink::hover()
{
    QFETCH(QStringList, path);
    QFETCH(bool, underlined);

    LinkForm fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&*fixture.form));
    // No move is reported to where the pointer already is, and the last case
    // may have left it on the link; every path starts from a corner of the
    // background that no path visits.
    const QPoint corner = testing::backgroundAboveTheBanner(*fixture.form).topLeft();
    // Makes sure that the starting point really is bare. A control lying there would take the
    // move, and the path would not begin on the background.
    QVERIFY(fixture.form->childAt(corner) == nullptr);
    QTest::mouseMove(&*fixture.form, corner);
    for (const QString &place : path) {
        QTest::mouseMove(&*fixture.form, fixture.at(place));
    }
    // Only the state after the last move is compared, so a row describes the outcome of its whole
    // path.
    QCOMPARE(fixture.link->font().underline(), underlined);
}

void TestAgencyLink::click_data()
{
    QTest::addColumn<QString>("pressAt");
    QTest::addColumn<QString>("releaseAt");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<qint32>("answer");
    QTest::addColumn<int>("opened");

    // `opened` counts requests made to the shell, not pages that came up. That is why the row
    // whose request fails with kNoAssociation still expects 1.
    const qint32 accepted = platform::shellresult::kAccepted;
    QTest::newRow("a left click opens the agency's page")
        << u"link"_s << u"link"_s << Qt::LeftButton << false << accepted << 1;
    QTest::newRow("a click the desktop cannot carry out leaves the window as it was")
        << u"link"_s << u"link"_s << Qt::LeftButton << false
        << platform::shellresult::kNoAssociation << 1;
    QTest::newRow("a double click opens the page once")
        << u"link"_s << u"link"_s << Qt::LeftButton << true << accepted << 1;
    QTest::newRow("a right click opens nothing")
        << u"link"_s << u"link"_s << Qt::RightButton << false << accepted << 0;
    // The control that took the press also receives the release, wherever the pointer is by then.
    // This row and the next check that both must fall on the link.
    QTest::newRow("a press on the link let go over the background opens nothing")
        << u"link"_s << u"background"_s << Qt::LeftButton << false << accepted << 0;
    QTest::newRow("a press on the background let go over the link opens nothing")
        << u"background"_s << u"link"_s << Qt::LeftButton << false << accepted << 0;
}

void TestAgencyLink::click()
{
    QFETCH(QString, pressAt);
    QFETCH(QString, releaseAt);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClick);
    QFETCH(qint32, answer);
    QFETCH(int, opened);

    LinkForm fixture(answer);
    QVERIFY(QTest::qWaitForWindowExposed(&*fixture.form));
    QLineEdit *net = fixture.form->box(fee::FeeField::net);
    // Fills the sheet so that the comparison after the click has amounts in it that could be lost.
    QTest::keyClicks(net, u"100"_s);
    const QStringList sheet = testing::texts(*fixture.form);
    if (doubleClick) {
        // One call stands for the whole double click, so the row's releaseAt is not used here.
        QTest::mouseDClick(&*fixture.form, button, {}, fixture.at(pressAt));
    } else {
        QTest::mousePress(&*fixture.form, button, {}, fixture.at(pressAt));
        QTest::mouseRelease(&*fixture.form, button, {}, fixture.at(releaseAt));
    }

    const FakeShellExecute::Call page{
        fixture.form->winId(), u"open"_s, kPage, QString(), QString(), platform::SW_SHOWNORMAL};
    // The expected list holds `opened` copies of the call: an empty list for 0, a single entry for
    // 1. Comparing whole calls also pins the window handle, the verb and the show mode.
    QCOMPARE(fixture.shell.calls, QList<FakeShellExecute::Call>(opened, page));
    // The form must be the only top-level widget left, so a message box put up after a failed
    // request would fail the test.
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{&*fixture.form});
    QVERIFY(fixture.form->isVisible());
    QCOMPARE(fixture.link->text(), QStringView(agency::kWebHost).toString());
    // Whatever the shell answered, the sheet is as it was and goes on working.
    QCOMPARE(testing::texts(*fixture.form), sheet);
    net->clear();
    QTest::keyClicks(net, u"1"_s);
    // 1 net gives 1.45 before vat and .26 vat, hence 1.71. The point in it comes from the
    // fixture's separators, not from the Turkish default locale.
    QCOMPARE(fixture.form->box(fee::FeeField::geneltoplam)->text(), u"1.71"_s);
}

void TestAgencyLink::keyboardReachesAndOpensTheLink_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("opened");

    // The main Enter key and the keypad's have different key codes, so each gets a row.
    QTest::newRow("enter opens it") << int(Qt::Key_Return) << 1;
    QTest::newRow("the keypad's enter opens it") << int(Qt::Key_Enter) << 1;
    QTest::newRow("a letter opens nothing") << int(Qt::Key_A) << 0;
}

// Tab from the last box lands on the link, which shows that it has the
// focus; a click never gives it the focus.
void TestAgencyLink::keyboardReachesAndOpensTheLink()
{
    QFETCH(int, key);
    QFETCH(int, opened);

    LinkForm fixture;
    // Keyboard focus needs an active window; waiting for exposure, as the mouse tests do, would
    // not be enough.
    QVERIFY(QTest::qWaitForWindowActive(&*fixture.form));
    // The right button is used because it opens nothing, which keeps the shell's list empty until
    // the key under test is pressed.
    QTest::mouseClick(&*fixture.form, Qt::RightButton, {}, fixture.at(u"link"_s));
    QCOMPARE(fixture.link->hasFocus(), false);
    // Taken before the focus moves, as the picture that the focused link must differ from.
    const QImage unfocused = fixture.link->grab().toImage();

    fixture.form->box(fee::FeeField::geneltoplam)->setFocus();
    // Sent to the window rather than to a box, so that the key goes to whichever widget has the
    // focus, as a real one would.
    QTest::keyClick(fixture.form->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fixture.link);
    QVERIFY2(fixture.link->grab().toImage() != unfocused, "the focused link looks as before");
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(fixture.link);
    QVERIFY(link->state().focusable);
    QVERIFY(link->state().focused);

    QTest::keyClick(fixture.form->windowHandle(), Qt::Key(key));
    const FakeShellExecute::Call page{
        fixture.form->winId(), u"open"_s, kPage, QString(), QString(), platform::SW_SHOWNORMAL};
    QCOMPARE(fixture.shell.calls, QList<FakeShellExecute::Call>(opened, page));
    // The link comes last in the tab order, so one more Tab goes round to the first box. This
    // holds for the letter row too, where the key opened nothing.
    QTest::keyClick(fixture.form->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fixture.form->box(fee::FeeField::net));
}

void TestAgencyLink::press_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("formPresses");

    // The form's own press on its background drags the window; a press on
    // the link must not start one.
    QTest::newRow("a press on the link stays with the link") << u"link"_s << 0;
    QTest::newRow("a press on the bare background reaches the form") << u"background"_s << 1;
}

void TestAgencyLink::press()
{
    QFETCH(QString, place);
    QFETCH(int, formPresses);

    LinkForm fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&*fixture.form));
    // A click is a press and a release, but the counter takes presses only, so one that reaches
    // the form counts as 1.
    QTest::mouseClick(&*fixture.form, Qt::LeftButton, {}, fixture.at(place));
    QCOMPARE(fixture.counter.presses, formPresses);
}

void TestAgencyLink::looksAndReadsAsALink_data()
{
    QTest::addColumn<LinkForm::Accessibility>("accessibility");

    QTest::newRow("a link nobody asked about while it was built")
        << LinkForm::Accessibility::AskedAfterwards;
    // Here the link's interface is requested before the form has finished setting the link up, and
    // it must still end up with the same role, name and state as in the other row.
    QTest::newRow("a link a screen reader asked about while it was built")
        << LinkForm::Accessibility::AskedWhileBuilt;
}

void TestAgencyLink::looksAndReadsAsALink()
{
    QFETCH(LinkForm::Accessibility, accessibility);

    LinkForm fixture(platform::shellresult::kAccepted, accessibility);
    QCOMPARE(fixture.link->cursor().shape(), Qt::PointingHandCursor);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(fixture.link);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), QStringView(agency::kWebHost).toString());
    // A screen reader announces a link it has not seen linked as plain text.
    QVERIFY(accessible->state().linked);
    QVERIFY(accessible->actionInterface());
    // Pressing through the accessible interface involves neither mouse nor keyboard, yet must lead
    // to the same request to the shell.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Checked before the next line because constFirst needs a non-empty list; a failed comparison
    // leaves the test here.
    QCOMPARE(fixture.shell.calls.size(), 1);
    QCOMPARE(fixture.shell.calls.constFirst().file, kPage);
}

QTEST_MAIN(TestAgencyLink)
#include "tst_agencylink.moc"
