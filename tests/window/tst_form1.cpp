#include "window/Form1.h"

#include "window/Agency.h"
#include "window/Outline.h"

#include "FakeShellExecute.h"
#include "SheetCases.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>

using fee::FeeField;

Q_DECLARE_METATYPE(fee::FeeField)

namespace {

using testing::kEnglish;
using testing::texts;

// Shows the window and tells whether it was exposed.
[[nodiscard]] bool show(Form1 &form)
{
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

QPoint centreOf(const QWidget *control)
{
    return control->geometry().center();
}

// One side of a control's look in words, "left top" or "13 px bold", so
// that a row reads as what the window shows.
QString lookOf(const QWidget *control, const QByteArray &aspect)
{
    if (aspect == "font") {
        const QFont font = control->font();
        return QString::number(font.pixelSize()) + (font.bold() ? u" px bold"_qs : u" px"_qs);
    }
    const auto alignment = control->property("alignment").value<Qt::Alignment>();
    const QString horizontal = alignment & Qt::AlignLeft    ? u"left"_qs
                               : alignment & Qt::AlignRight ? u"right"_qs
                                                            : u"centre"_qs;
    const QString vertical = alignment & Qt::AlignTop      ? u"top"_qs
                             : alignment & Qt::AlignBottom ? u"bottom"_qs
                                                           : u"middle"_qs;
    return horizontal + u' ' + vertical;
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void typingDerivesTheSheet_data();
    void typingDerivesTheSheet();
    void typedCharactersAreFiltered_data();
    void typedCharactersAreFiltered();
    void inputMethodCommitsAreFiltered_data();
    void inputMethodCommitsAreFiltered();
    void onlyChangesToTheTextDerive_data();
    void onlyChangesToTheTextDerive();
    void tabWalksTheBoxesAndChangesNoAmount();
    void focusIsInNetAtOpen();
    void eraserClearsTheBoxesAndNothingElse();
    void closeLabelClosesTheWindow();
    void onlyTheBackgroundMovesTheWindow_data();
    void onlyTheBackgroundMovesTheWindow();
    void theRightButtonNeitherStartsNorEndsADrag();
    void movesOverTheBackgroundAreAnnounced();
    void linkUnderlinesUntilTheMouseCrossesTheBackground();
    void linkClickOpensTheAgencyPage_data();
    void linkClickOpensTheAgencyPage();
    void outlineFollowsTheTwipsPerPixel_data();
    void outlineFollowsTheTwipsPerPixel();
    void earlierControlsAreDrawnOverLaterOnes();
    void captionsFitBesideTheirBoxes_data();
    void captionsFitBesideTheirBoxes();
    void controlsLookAsLaidOut_data();
    void controlsLookAsLaidOut();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void shortcutsActFromAnyBox_data();
    void shortcutsActFromAnyBox();
    void buttonsArePressedAsClicked_data();
    void buttonsArePressedAsClicked();
    void accessibilityTreeLeavesOutDecoration();
};

void TestForm1::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestForm1::typingDerivesTheSheet_data()
{
    QTest::addColumn<fee::NumberSeparators>("separators");
    QTest::addColumn<FeeField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    for (const testing::SheetCase &sheet : testing::sheetCases()) {
        QTest::newRow(sheet.name) << sheet.separators << sheet.field
                                  << QString::fromStdString(sheet.typed)
                                  << testing::toStringList(sheet.after);
    }
}

void TestForm1::typingDerivesTheSheet()
{
    QFETCH(fee::NumberSeparators, separators);
    QFETCH(FeeField, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    Form1 form(separators, 15, 15);
    QVERIFY(show(form));
    QTest::keyClicks(form.box(field), typed);
    QCOMPARE(texts(form), expected);
}

void TestForm1::typedCharactersAreFiltered_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expected");

    // Each row starts from a box that reads 123, the 3 typed, all of it
    // selected, and "99" on the clipboard.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("a digit replaces the selection") << int(Qt::Key_5) << u"5"_qs << none << u"5"_qs;
    QTest::newRow("the full stop is kept") << int(Qt::Key_Period) << u"."_qs << none << u"."_qs;
    QTest::newRow("the comma, which groups thousands, is kept")
        << int(Qt::Key_Comma) << u","_qs << none << u","_qs;
    QTest::newRow("the minus sign is refused")
        << int(Qt::Key_Minus) << u"-"_qs << none << u"123"_qs;
    QTest::newRow("the space is refused") << int(Qt::Key_Space) << u" "_qs << none << u"123"_qs;
    QTest::newRow("a letter is refused") << int(Qt::Key_A) << u"a"_qs << none << u"123"_qs;
    QTest::newRow("enter is refused") << int(Qt::Key_Return) << u"\r"_qs << none << u"123"_qs;
    QTest::newRow("backspace deletes") << int(Qt::Key_Backspace) << u"\b"_qs << none << u""_qs;
    QTest::newRow("delete, which x11 sends with the delete code, deletes")
        << int(Qt::Key_Delete) << u"\x7f"_qs << none << u""_qs;
    QTest::newRow("ctrl+v with its control code does not paste")
        << int(Qt::Key_V) << u"\x16"_qs << ctrl << u"123"_qs;
    QTest::newRow("ctrl+v reported with the letter does not paste")
        << int(Qt::Key_V) << u"v"_qs << ctrl << u"123"_qs;
    QTest::newRow("ctrl+v reported with no text does not paste")
        << int(Qt::Key_V) << QString() << ctrl << u"123"_qs;
    QTest::newRow("ctrl+x does not cut") << int(Qt::Key_X) << QString() << ctrl << u"123"_qs;
    QTest::newRow("ctrl+z does not undo") << int(Qt::Key_Z) << QString() << ctrl << u"123"_qs;
    QTest::newRow("ctrl+c does not copy") << int(Qt::Key_C) << QString() << ctrl << u"123"_qs;
    QTest::newRow("a key typing a digit and a letter inserts the digit")
        << int(Qt::Key_5) << u"5a"_qs << none << u"5"_qs;
}

void TestForm1::typedCharactersAreFiltered()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, expected);

    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QLineEdit *box = form.box(FeeField::kdv);
    box->setText(u"12"_qs);
    QTest::keyClick(box, '3');
    box->selectAll();
    QGuiApplication::clipboard()->setText(u"99"_qs);

    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, modifiers);
    QCOMPARE(box->text(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"99"_qs);
}

void TestForm1::inputMethodCommitsAreFiltered_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");

    QTest::newRow("refused characters are left out") << u"1a2,3.4-"_qs << u"12,3.4"_qs;
    QTest::newRow("a backspace inside is left out, not inserted") << u"1\b2"_qs << u"12"_qs;
}

void TestForm1::inputMethodCommitsAreFiltered()
{
    QFETCH(QString, commit);
    QFETCH(QString, expected);

    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QLineEdit *box = form.box(FeeField::net);
    QInputMethodEvent event;
    event.setCommitString(commit);
    QCoreApplication::sendEvent(box, &event);
    QCOMPARE(box->text(), expected);
}

void TestForm1::onlyChangesToTheTextDerive_data()
{
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("brut");

    // Each row starts from net reading 100, written as Recalculate writes,
    // the cursor at its end, and nothing derived.
    const auto row = [](const char *name, const QTestEventList &events, const char16_t *net,
                        const char16_t *brut) {
        QTest::newRow(name) << events << QString::fromUtf16(net) << QString::fromUtf16(brut);
    };
    QTestEventList arrows;
    arrows.addKeyClick(Qt::Key_Left);
    arrows.addKeyClick(Qt::Key_Right);
    QTestEventList homeAndEnd;
    homeAndEnd.addKeyClick(Qt::Key_Home);
    homeAndEnd.addKeyClick(Qt::Key_End);
    QTestEventList shift;
    shift.addKeyClick(Qt::Key_Shift);
    QTestEventList releases;
    releases.addKeyRelease(Qt::Key_1);
    releases.addKeyRelease(Qt::Key_Tab);
    QTestEventList refused;
    refused.addKeyClick(Qt::Key_A);
    refused.addKeyClick(Qt::Key_Minus);
    QTestEventList deleteAtEnd;
    deleteAtEnd.addKeyClick(Qt::Key_Delete);
    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    QTestEventList deleteAtHome;
    deleteAtHome.addKeyClick(Qt::Key_Home);
    deleteAtHome.addKeyClick(Qt::Key_Delete);
    QTestEventList digit;
    digit.addKeyClick(Qt::Key_0);

    row("arrow keys derive nothing", arrows, u"100", u"");
    row("home and end derive nothing", homeAndEnd, u"100", u"");
    row("a shift key derives nothing", shift, u"100", u"");
    row("key releases alone derive nothing", releases, u"100", u"");
    row("refused characters derive nothing", refused, u"100", u"");
    row("delete with nothing after the cursor derives nothing", deleteAtEnd, u"100", u"");
    row("backspace derives at once", backspace, u"10", u"12.50");
    row("delete derives at once", deleteAtHome, u"00", u".00");
    row("a typed digit derives at once", digit, u"1000", u"1,250.00");
}

void TestForm1::onlyChangesToTheTextDerive()
{
    QFETCH(QTestEventList, events);
    QFETCH(QString, net);
    QFETCH(QString, brut);

    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QLineEdit *box = form.box(FeeField::net);
    box->setText(u"100"_qs);
    QCOMPARE(form.box(FeeField::brut)->text(), QString());

    events.simulate(box);
    QCOMPARE(box->text(), net);
    QCOMPARE(form.box(FeeField::brut)->text(), brut);
}

void TestForm1::tabWalksTheBoxesAndChangesNoAmount()
{
    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClicks(form.box(FeeField::net), u"12.5"_qs);
    const QStringList sheet{u"12.5"_qs,  u"15.63"_qs, u"3.13"_qs, u"2.50"_qs,
                            u"18.13"_qs, u"3.26"_qs,  u"21.39"_qs};
    QCOMPARE(texts(form), sheet);

    // Landing in a box, by the press or by the release, rewrites none of the
    // rounded amounts, however often the focus goes round.
    const std::array<FeeField, 7> next = {FeeField::brut,   FeeField::stopaj, FeeField::ajans,
                                          FeeField::toplam, FeeField::kdv,    FeeField::geneltoplam,
                                          FeeField::net};
    for (int round = 0; round < 2; ++round) {
        for (const FeeField field : next) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
            QCOMPARE(form.focusWidget(), form.box(field));
            QCOMPARE(texts(form), sheet);
        }
    }
    QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(form.focusWidget(), form.box(FeeField::geneltoplam));
    QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(form.focusWidget(), form.box(FeeField::kdv));
    QCOMPARE(texts(form), sheet);
}

void TestForm1::focusIsInNetAtOpen()
{
    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.box(FeeField::net));
}

void TestForm1::eraserClearsTheBoxesAndNothingElse()
{
    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QTest::keyClicks(form.box(FeeField::net), u"100"_qs);
    form.box(FeeField::kdv)->setFocus();

    QTest::mouseClick(form.control(u"Image6"), Qt::LeftButton);
    QCOMPARE(texts(form), QStringList(7, QString()));
    QCOMPARE(form.focusWidget(), form.box(FeeField::kdv));
    QTest::qWait(0);
    QCOMPARE(texts(form), QStringList(7, QString()));
}

void TestForm1::closeLabelClosesTheWindow()
{
    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QVERIFY(!form.mask().isEmpty());

    // The program's event loop ends with its only window.
    QTimer::singleShot(0, &form,
                       [&form] { QTest::mouseClick(form.control(u"Label13"), Qt::LeftButton); });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form.isVisible());
    QVERIFY(form.mask().isEmpty());
}

void TestForm1::onlyTheBackgroundMovesTheWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("moves");

    QTest::newRow("a left press on the background moves it") << QString() << Qt::LeftButton << true;
    QTest::newRow("a right press on the background does not")
        << QString() << Qt::RightButton << false;
    QTest::newRow("a press on the banner does not") << u"Label8"_qs << Qt::LeftButton << false;
    QTest::newRow("a press on a caption does not") << u"Label4"_qs << Qt::LeftButton << false;
    QTest::newRow("a press on the link does not") << u"Label10"_qs << Qt::LeftButton << false;
    QTest::newRow("a press on the logo does not") << u"Image1"_qs << Qt::LeftButton << false;
    QTest::newRow("a press on the eraser does not") << u"Image6"_qs << Qt::LeftButton << false;
    QTest::newRow("a press on a box does not") << u"toplam"_qs << Qt::LeftButton << false;
}

void TestForm1::onlyTheBackgroundMovesTheWindow()
{
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);

    Form1 form(kEnglish, 15, 15);
    form.move(100, 100);
    QVERIFY(show(form));
    // The banner's right end: its left end lies under the logo.
    const QPoint at = control.isEmpty()         ? QPoint(150, 15)
                      : control == u"Label8"_qs ? QPoint(200, 40)
                                                : centreOf(form.control(control));
    QCOMPARE(form.childAt(at) == nullptr, control.isEmpty());
    if (!control.isEmpty()) {
        QCOMPARE(form.childAt(at), form.control(control));
    }

    const QPoint start = form.pos();
    const QPoint step(30, 10);
    QWindow *window = form.windowHandle();
    QTest::mousePress(window, button, {}, at);
    QTest::mouseMove(window, at + step);
    const QPoint cursor = start + at + step;
    QCOMPARE(form.pos(), moves ? start + step : start);
    // Released where the mouse now is, which the window may have followed.
    QTest::mouseRelease(window, button, {}, form.mapFromGlobal(cursor));
    QCOMPARE(form.pos(), moves ? start + step : start);
}

// A right press on the background is left to whoever wants it, and a right
// click in the middle of a left drag does not end the drag.
void TestForm1::theRightButtonNeitherStartsNorEndsADrag()
{
    Form1 form(kEnglish, 15, 15);
    form.move(100, 100);
    QVERIFY(show(form));
    const QPoint bare(150, 15);
    QVERIFY(form.childAt(bare) == nullptr);

    QMouseEvent rightPress(QEvent::MouseButtonPress, bare, form.mapToGlobal(bare), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &rightPress);
    QVERIFY(!rightPress.isAccepted());
    QMouseEvent rightRelease(QEvent::MouseButtonRelease, bare, form.mapToGlobal(bare),
                             Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &rightRelease);

    const QPoint start = form.pos();
    const QPoint step(30, 10);
    QWindow *window = form.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, bare);
    QTest::mouseMove(window, bare + step);
    QCOMPARE(form.pos(), start + step);
    // The window followed, so the mouse is over the same spot of it again.
    QTest::mouseClick(window, Qt::RightButton, {}, bare);
    QTest::mouseMove(window, bare + step);
    QCOMPARE(form.pos(), start + 2 * step);
    QTest::mouseRelease(window, Qt::LeftButton, {}, bare);
    QTest::mouseMove(window, bare + step);
    QCOMPARE(form.pos(), start + 2 * step);
}

void TestForm1::movesOverTheBackgroundAreAnnounced()
{
    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QSignalSpy background(&form, &Form1::backgroundMouseMoved);
    QTest::mouseMove(form.windowHandle(), centreOf(form.control(u"Label10")));
    QTest::mouseMove(form.windowHandle(), centreOf(form.control(u"Image2")));
    QCOMPARE(background.count(), 0);
    QTest::mouseMove(form.windowHandle(), QPoint(150, 15));
    QCOMPARE(background.count(), 1);
}

void TestForm1::linkUnderlinesUntilTheMouseCrossesTheBackground()
{
    testing::FakeShellExecute shell;
    Form1 form(kEnglish, 15, 15, shell);
    QVERIFY(show(form));
    const QPoint bare(150, 15);
    QVERIFY(form.childAt(bare) == nullptr);

    QTest::mouseMove(form.windowHandle(), centreOf(form.control(u"Label10")));
    QTRY_VERIFY(form.control(u"Label10")->font().underline());
    // Leaving the link straight onto the mouse picture keeps the underline.
    QTest::mouseMove(form.windowHandle(), centreOf(form.control(u"Image2")));
    QTest::mouseMove(form.windowHandle(), centreOf(form.control(u"Label9(1)")));
    QVERIFY(form.control(u"Label10")->font().underline());
    QTest::mouseMove(form.windowHandle(), bare);
    QTRY_VERIFY(!form.control(u"Label10")->font().underline());
}

void TestForm1::linkClickOpensTheAgencyPage_data()
{
    QTest::addColumn<qint32>("shellResult");
    QTest::newRow("the browser starts") << platform::shellresult::kAccepted;
    QTest::newRow("no browser is registered") << platform::shellresult::kNoAssociation;
}

// Whatever the shell answers, the window stays as it was and keeps working.
void TestForm1::linkClickOpensTheAgencyPage()
{
    QFETCH(qint32, shellResult);
    testing::FakeShellExecute shell(shellResult);
    Form1 form(kEnglish, 15, 15, shell);
    QVERIFY(show(form));
    QTest::keyClicks(form.box(FeeField::net), u"100"_qs);
    const QStringList before = texts(form);

    QTest::mouseClick(form.control(u"Label10"), Qt::LeftButton);
    QCOMPARE(shell.calls.size(), 1);
    const testing::FakeShellExecute::Call expected{
        form.winId(), u"open"_qs, u"http://"_qs + QString::fromUtf16(agency::kWebHost),
        QString(),    QString(),  platform::SW_SHOWNORMAL};
    QCOMPARE(shell.calls.front(), expected);
    QVERIFY(form.isVisible());
    QCOMPARE(texts(form), before);

    form.box(FeeField::net)->clear();
    QTest::keyClicks(form.box(FeeField::net), u"1"_qs);
    QCOMPARE(form.box(FeeField::geneltoplam)->text(), u"1.71"_qs);
}

void TestForm1::outlineFollowsTheTwipsPerPixel_data()
{
    QTest::addColumn<int>("twipsPerPixel");
    QTest::addColumn<QSize>("size");

    QTest::newRow("96 dpi") << 15 << QSize(265, 337);
    QTest::newRow("120 dpi") << 12 << QSize(331, 421);
}

void TestForm1::outlineFollowsTheTwipsPerPixel()
{
    QFETCH(int, twipsPerPixel);
    QFETCH(QSize, size);

    Form1 form(kEnglish, twipsPerPixel, twipsPerPixel);
    QVERIFY(show(form));
    QCOMPARE(form.size(), size);
    QCOMPARE(form.mask(), roundedOutline(size));
    QCOMPARE(form.mask().boundingRect(), QRect(QPoint(0, 0), size));
    QVERIFY(!form.mask().contains(QPoint(0, 0)));
    QVERIFY(!form.mask().contains(QPoint(size.width() - 1, size.height() - 1)));
    // Painted only inside the outline, for window systems that take the mask for input only.
    const QImage picture = form.grab().toImage();
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(picture.pixelColor(size.width() - 1, size.height() - 1).alpha(), 0);
    QCOMPARE(picture.pixelColor(150, 15), QColor(Qt::white));
    // The boxes keep their place in the window at every density.
    QCOMPARE(form.box(FeeField::net)->geometry().right() + 1, size.width() - 240 / twipsPerPixel);
}

void TestForm1::earlierControlsAreDrawnOverLaterOnes()
{
    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    for (std::size_t upper = 0; upper < layout::kControlCount; ++upper) {
        for (std::size_t lower = upper + 1; lower < layout::kControlCount; ++lower) {
            const QWidget *top = form.control(layout::kControls[upper].name);
            const QWidget *bottom = form.control(layout::kControls[lower].name);
            const QRect overlap = top->geometry() & bottom->geometry();
            if (overlap.isEmpty()) {
                continue;
            }
            QVERIFY2(form.childAt(overlap.center()) == top,
                     qPrintable(top->objectName() + u" under "_qs + bottom->objectName()));
        }
    }
}

void TestForm1::captionsFitBesideTheirBoxes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<FeeField>("field");

    QTest::newRow("net") << u"Label1"_qs << FeeField::net;
    QTest::newRow("brut") << u"Label2"_qs << FeeField::brut;
    QTest::newRow("stopaj") << u"Label3"_qs << FeeField::stopaj;
    QTest::newRow("ajans servisi") << u"Label4"_qs << FeeField::ajans;
    QTest::newRow("ara toplam") << u"Label5"_qs << FeeField::toplam;
    QTest::newRow("kdv") << u"Label6"_qs << FeeField::kdv;
    QTest::newRow("gen.toplam") << u"Label7"_qs << FeeField::geneltoplam;
}

void TestForm1::captionsFitBesideTheirBoxes()
{
    QFETCH(QString, caption);
    QFETCH(FeeField, field);

    for (const int twipsPerPixel : {15, 12}) {
        Form1 form(kEnglish, twipsPerPixel, twipsPerPixel);
        QVERIFY(show(form));
        const auto *label = static_cast<QLabel *>(form.control(caption));
        const QFontMetrics metrics(label->font());
        QVERIFY(label->width() >= metrics.horizontalAdvance(label->text()));
        QVERIFY(label->height() >= metrics.height());
        QVERIFY(label->geometry().right() < form.box(field)->geometry().left());
        const QRect box = form.box(field)->geometry();
        QVERIFY(label->geometry().top() >= box.top() && label->geometry().bottom() <= box.bottom());
    }
}

void TestForm1::controlsLookAsLaidOut_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("aspect");
    QTest::addColumn<QString>("look");

    QTest::newRow("captions stand at the left")
        << u"Label5"_qs << QByteArray("alignment") << u"left top"_qs;
    QTest::newRow("amounts stand at the right")
        << u"net"_qs << QByteArray("alignment") << u"right middle"_qs;
    QTest::newRow("the banner stands at the right")
        << u"Label8"_qs << QByteArray("alignment") << u"right top"_qs;
    QTest::newRow("the banner is large and plain")
        << u"Label8"_qs << QByteArray("font") << u"19 px"_qs;
    QTest::newRow("the grand total is larger and bold")
        << u"geneltoplam"_qs << QByteArray("font") << u"13 px bold"_qs;
    QTest::newRow("the other amounts are plain") << u"kdv"_qs << QByteArray("font") << u"11 px"_qs;
}

void TestForm1::controlsLookAsLaidOut()
{
    QFETCH(QString, control);
    QFETCH(QByteArray, aspect);
    QFETCH(QString, look);

    Form1 form(kEnglish, 15, 15);
    QCOMPARE(lookOf(form.control(control), aspect), look);
}

void TestForm1::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("the net box") << u"net"_qs << u"Net"_qs;
    QTest::newRow("the gross box") << u"brut"_qs << u"Brut"_qs;
    QTest::newRow("the withholding box") << u"stopaj"_qs << u"Stopaj"_qs;
    QTest::newRow("the agency fee box") << u"ajans"_qs << u"Ajans servisi"_qs;
    QTest::newRow("the subtotal box") << u"toplam"_qs << u"Ara toplam"_qs;
    QTest::newRow("the vat box") << u"kdv"_qs << u"Kdv"_qs;
    QTest::newRow("the grand total box") << u"geneltoplam"_qs << u"GEN.TOPLAM"_qs;
    QTest::newRow("the close label") << u"Label13"_qs << u"Kapat"_qs;
    QTest::newRow("the eraser") << u"Image6"_qs << u"Temizle"_qs;
}

void TestForm1::controlsHaveAccessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    Form1 form(kEnglish, 15, 15);
    QCOMPARE(form.control(control)->accessibleName(), name);
}

void TestForm1::shortcutsActFromAnyBox_data()
{
    QTest::addColumn<FeeField>("field");

    QTest::newRow("from the net box") << FeeField::net;
    QTest::newRow("from the grand total box") << FeeField::geneltoplam;
}

void TestForm1::shortcutsActFromAnyBox()
{
    QFETCH(FeeField, field);

    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QTest::keyClicks(form.box(FeeField::net), u"100"_qs);
    form.box(field)->setFocus();
    QTest::keyClick(form.box(field), Qt::Key_Escape);
    QCOMPARE(texts(form), QStringList(7, QString()));
    QCOMPARE(QApplication::focusWidget(), form.box(field));

    QTest::keyClick(form.box(field), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
}

void TestForm1::buttonsArePressedAsClicked_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("closes");

    QTest::newRow("the close label") << u"Label13"_qs << u"Kapat"_qs << true;
    QTest::newRow("the eraser") << u"Image6"_qs << u"Temizle"_qs << false;
}

void TestForm1::buttonsArePressedAsClicked()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, closes);

    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QTest::keyClicks(form.box(FeeField::net), u"100"_qs);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form.control(control));
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);
    QAccessibleActionInterface *actions = button->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(form.isVisible(), !closes);
    QTRY_COMPARE(texts(form).join(QString()).isEmpty(), !closes);
}

void TestForm1::accessibilityTreeLeavesOutDecoration()
{
    Form1 form(kEnglish, 15, 15);
    QVERIFY(show(form));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"Tovel Ajans"_qs);

    QStringList children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QVERIFY(child);
        QCOMPARE(window->indexOfChild(child), i);
        QVERIFY2(!child->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(child->object()->objectName()));
        children << child->object()->objectName();
    }
    for (const QString &decoration : {u"Image2"_qs, u"Image3"_qs, u"Image4"_qs, u"Image5"_qs}) {
        QVERIFY2(!children.contains(decoration), qPrintable(decoration));
    }
    QCOMPARE(children.size(), static_cast<qsizetype>(layout::kControlCount - 4));
    QAccessibleInterface *logo = QAccessible::queryAccessibleInterface(form.control(u"Image1"));
    QCOMPARE(logo->role(), QAccessible::Graphic);
    QCOMPARE(logo->text(QAccessible::Name), u"Tovel Ajans"_qs);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
