/*
 * Drives Form1 windows with simulated keys, mouse events, menus, clipboard and accessibility
 * calls, and compares the seven amount boxes, the focus, the outline and the accessible texts with
 * expected values. Slots with a `_data` twin run once per row of its table. Each test builds its
 * own form, so no sheet carries over. The default locale, the accessibility set up in
 * `initTestCase`, the clipboard and the idle shell are shared by the whole run. Helpers at the top
 * turn a row's words into controls, points and looks, and `Seen` freezes a sheet so that undo and
 * redo can be compared with it.
 */
#include "window/Form1.h"

#include "window/Accessibility.h"
#include "window/Outline.h"

#include "BoxMenu.h"
#include "FakeShellExecute.h"
#include "FormPlaces.h"
#include "SheetCases.h"
#include "ShownForm.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

using fee::FeeField;
using window::Form1;
using window::installAccessibility;
using window::roundedOutline;

// Test table cells are stored as meta types, so `addColumn<FeeField>` and `QFETCH(FeeField, ...)`
// need the type to be one.
Q_DECLARE_METATYPE(fee::FeeField)

namespace {

using testing::kEnglish;
using testing::texts;

using testing::show;

// The shell behind the link of every window whose link the test leaves alone.
testing::FakeShellExecute &idleShell = testing::idleShell();

// The control a row names in words, found by the name the window gives it.
// A row that names no control ends the run.
QWidget *named(const Form1 &form, const QString &name)
{
    // Only direct children count, so a widget nested inside a control cannot be taken for a
    // control of the window.
    auto *control = form.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    // A mistyped name aborts here with the name in the message, so callers use the result without
    // testing it for null.
    if (control == nullptr) {
        qFatal("no control is named %s", qPrintable(name));
    }
    return control;
}

// The box a user takes for `caption`'s: the one box at the right of the one
// label that shows the caption, level with it. Null unless there is exactly
// one of each.
QLineEdit *boxBeside(const QWidget &form, const QString &caption)
{
    // Both searches run to the end even after a match: a second label with the same caption, or a
    // second box level with it, makes the answer null instead of depending on the order of the
    // children.
    const QLabel *label = nullptr;
    for (const QLabel *candidate : form.findChildren<const QLabel *>()) {
        // The whole caption must match, blanks included, so "Ara  toplam" needs its two blanks and
        // "Toplam" would find nothing.
        if (candidate->text() == caption) {
            if (label != nullptr) {
                return nullptr;
            }
            label = candidate;
        }
    }
    if (label == nullptr) {
        return nullptr;
    }
    const QRect at = label->geometry();
    QLineEdit *beside = nullptr;
    for (QLineEdit *box : form.findChildren<QLineEdit *>()) {
        const QRect place = box->geometry();
        // The box must begin beyond the label's last pixel column, and the label's middle line
        // must fall within the box's height, both ends included. Boxes in other rows of the window
        // fail the second part.
        if (place.left() > at.right() && place.top() <= at.center().y() &&
            at.center().y() <= place.bottom()) {
            if (beside != nullptr) {
                return nullptr;
            }
            beside = box;
        }
    }
    return beside;
}

// The point is in the parent's coordinates. The controls are direct children of the window, so it
// can be passed as it is to `childAt` and to mouse events on the window's handle.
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
        // `pixelSize()` is -1 for a font that was set in points, so such a font would read as "-1
        // px" and fail its row.
        return QString::number(font.pixelSize()) + (font.bold() ? u" px bold"_qs : u" px"_qs);
    }
    // Reading the property by name lets one function serve both QLabel and QLineEdit, which share
    // no `alignment()` in a common base. A widget without the property gives no flags and reads as
    // "centre middle".
    const auto alignment = control->property("alignment").value<Qt::Alignment>();
    // Neither flag set counts as centred, so a justified text would read as "centre" too.
    const QString horizontal = alignment & Qt::AlignLeft    ? u"left"_qs
                               : alignment & Qt::AlignRight ? u"right"_qs
                                                            : u"centre"_qs;
    const QString vertical = alignment & Qt::AlignTop      ? u"top"_qs
                             : alignment & Qt::AlignBottom ? u"bottom"_qs
                                                           : u"middle"_qs;
    return horizontal + u' ' + vertical;
}

// The rows of the table in `html` as Qt's HTML reader takes them,
// "caption<TAB>amount" each, a no-break space read as the blank it shows.
QStringList tableRows(const QString &html)
{
    // Parsing the markup instead of comparing it as a string keeps the tests independent of tags
    // and styles: only the cells that a reader of the HTML gets are compared.
    QTextDocument document;
    document.setHtml(html);
    QStringList rows;
    // Tables are frames of the document, next to other kinds of frame, hence the cast and the
    // skip. Only frames directly under the root are visited, so a table nested in a cell would not
    // add rows of its own.
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (table == nullptr) {
            continue;
        }
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                // A cell has no text of its own to ask for. The cursor is anchored at the cell's
                // first position and stretched to its last, and the selection between them is the
                // cell's content; an empty cell gives an empty string.
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                // HTML folds a run of blanks into one, so a caption such as "Ara  toplam" needs a
                // no-break space to keep both. Turning it back lets the rows be compared with the
                // plain text of the clipboard.
                cells << cursor.selectedText().replace(QChar::Nbsp, u' ');
            }
            rows << cells.join(u'\t');
        }
    }
    return rows;
}

// A step the user takes on the sheet.
enum class Step
{
    // Key by key into the box, so the sheet is derived after each character.
    typing,
    // Over the selected text of the box, in one change.
    paste,
    // One Backspace on the selected text, so no shorter amount is derived on the way.
    emptying,
    // A click on Image6, which empties the sheet whichever box has the focus.
    eraser
};

// What the user sees of the sheet: the seven texts and their marks, the box
// with the focus and where its cursor and selection stand.
struct Seen
{
    // In the order that `texts` gives, with net first; the undo test reads net with `first()`.
    QStringList texts;
    QStringList descriptions;
    QWidget *focus = nullptr;
    // Stays -1 when the focus is not in a box, which differs from a cursor standing at position 0.
    int cursor = -1;
    QString selected;
};

Seen seen(const Form1 &form)
{
    // Only strings and positions are copied, so a `Seen` stays as it was when the sheet changes
    // later. The focus is kept as a bare pointer and is good only for comparing while the form
    // lives.
    Seen sheet;
    sheet.texts = texts(form);
    // The form's own focus widget, not the application's, so the answer does not depend on the
    // window being the active one.
    sheet.focus = form.focusWidget();
    for (const FeeField field : fee::kAllFields) {
        sheet.descriptions << form.box(field)->accessibleDescription();
    }
    // The cast also gives null for a null focus, so a form without a focus widget leaves the
    // cursor at -1 and the selection empty.
    if (const auto *box = qobject_cast<const QLineEdit *>(sheet.focus)) {
        sheet.cursor = box->cursorPosition();
        sheet.selected = box->selectedText();
    }
    return sheet;
}

// Compares each side on its own, so that a failure names it.
#define COMPARE_SEEN(actual, expected)                                                             \
    do {                                                                                           \
        const Seen shown = (actual);                                                               \
        QCOMPARE(shown.texts, (expected).texts);                                                   \
        QCOMPARE(shown.descriptions, (expected).descriptions);                                     \
        QCOMPARE(shown.focus, (expected).focus);                                                   \
        QCOMPARE(shown.cursor, (expected).cursor);                                                 \
        QCOMPARE(shown.selected, (expected).selected);                                             \
    } while (false)

} // namespace

// Stands after the unnamed namespace because the macro specialises a Qt template and must be used
// at global scope; `Step` is still visible from here.
Q_DECLARE_METATYPE(Step)

class TestForm1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot by its name, once before the first test.
    void initTestCase();

    // Qt Test pairs the slots by name: the `_data` slot fills the table, then the slot without the
    // suffix runs for each row. Renaming one without the other leaves the test without its rows.
    void typingDerivesTheSheet_data();
    void typingDerivesTheSheet();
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
    void outlineFollowsTheTwipsPerPixel_data();
    void outlineFollowsTheTwipsPerPixel();
    void earlierControlsAreDrawnOverLaterOnes();
    void captionsFitBesideTheirBoxes_data();
    void captionsFitBesideTheirBoxes();
    void eachBoxIsTheFieldItsCaptionSays_data();
    void eachBoxIsTheFieldItsCaptionSays();
    void controlsLookAsLaidOut_data();
    void controlsLookAsLaidOut();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void shortcutsActFromAnyBox_data();
    void shortcutsActFromAnyBox();
    void buttonsArePressedAsClicked_data();
    void buttonsArePressedAsClicked();
    void accessibilityTreeLeavesOutDecoration();
    void amountIsOneAttributeRun_data();
    void amountIsOneAttributeRun();

    void otherBoxesAreOutOfDateWhileTheEditedOneHoldsNoAmount_data();
    void otherBoxesAreOutOfDateWhileTheEditedOneHoldsNoAmount();
    void sheetIsCopiedAsShown_data();
    void sheetIsCopiedAsShown();
    void undoAndRedoTakeTheWholeSheet_data();
    void undoAndRedoTakeTheWholeSheet();
    void shiftF10ReachesUndo();
};

// Runs before any window exists, so every form of the run is built under the same default locale
// and with the accessibility support in place, whatever the machine's own settings are.
void TestForm1::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installAccessibility();
}

// The rows come from the shared `sheetCases`, so a new case is added there and not here. Each row
// brings its own separators, the box typed into, and all seven texts expected afterwards.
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

// Starts from an empty sheet and types with single key clicks, so the expected texts are those
// left after the last of several derivations. They include the typed box itself, which must read
// as it was typed.
void TestForm1::typingDerivesTheSheet()
{
    QFETCH(fee::NumberSeparators, separators);
    QFETCH(FeeField, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    Form1 form(separators, 15, 15, idleShell);
    QVERIFY(show(form));
    QTest::keyClicks(form.box(field), typed);
    QCOMPARE(texts(form), expected);
}

void TestForm1::onlyChangesToTheTextDerive_data()
{
    QTest::addColumn<QString>("typedIntoBrut");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("brut");
    // Whether brut's menu offers the sheet's Undo afterwards: a change of
    // the text is a step, and nothing else is.
    QTest::addColumn<bool>("undo");

    // Each row starts from brut as the row typed it (most leave it empty),
    // then net reading 100, written as Recalculate writes, the cursor at its
    // end, and nothing derived from it.
    const auto row = [](const char *name, const QTestEventList &events, const char16_t *net,
                        const char16_t *brut) {
        // The undo column is worked out from the net column: a net other than "100" means that the
        // text changed. Backspace leaves "10", so Undo is expected; the arrow keys leave "100", so
        // it is not. The view compares the characters, where bare pointers would compare
        // addresses.
        QTest::newRow(name) << QString() << events << QString::fromUtf16(net)
                            << QString::fromUtf16(brut) << (QStringView(net) != u"100");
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
    // Releases without a press, as a box gets them when the key went down elsewhere, for example
    // the Tab that moved the focus into it.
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
    // Home comes first so that Delete has a character to remove: "100" becomes "00". Without it
    // the row would be the same as the one for Delete at the end.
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
    // The gross amount is the net divided by 0.8, so 10 gives 12.50.
    row("backspace derives at once", backspace, u"10", u"12.50");
    // "00" still reads as an amount, zero, and a derived zero is written without a digit before
    // the point.
    row("delete derives at once", deleteAtHome, u"00", u".00");
    // The 0 goes in at the end, making 1000, and 1000 / 0.8 = 1250 is written with the group
    // separator that net, as typed, does not have.
    row("a typed digit derives at once", digit, u"1000", u"1,250.00");

    // Each digit derives the brut that the user typed, which is left as it
    // is: rewriting it would only draw it again.
    QTestEventList decimals;
    // Typed after "100", these give "100.", "100.0", "100.00" and "100.000". All four are worth
    // 100, so each derives 125.00 for brut, the text it already holds. Undo is still expected,
    // since net's text changed.
    decimals.addKeyClicks(u".000"_qs);
    QTest::newRow("a box derived as the text it holds is left as it is")
        << u"125.00"_qs << decimals << u"100.000"_qs << u"125.00"_qs << true;
}

// Brut is typed first because typing derives net from it. `SetText` then overwrites net without
// deriving, which the first comparison proves: brut still reads as typed. From there on, a change
// in brut can only come from the row's events.
void TestForm1::onlyChangesToTheTextDerive()
{
    QFETCH(QString, typedIntoBrut);
    QFETCH(QTestEventList, events);
    QFETCH(QString, net);
    QFETCH(QString, brut);
    QFETCH(bool, undo);

    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    QLineEdit *brutBox = form.box(FeeField::brut);
    QTest::keyClicks(brutBox, typedIntoBrut);
    QLineEdit *box = form.box(FeeField::net);
    box->setFocus();
    form.SetText(FeeField::net, "100");
    QCOMPARE(brutBox->text(), typedIntoBrut);

    // The events go to net's box itself, one after the other, so a row's Home is done before its
    // Delete arrives.
    events.simulate(box);
    QCOMPARE(box->text(), net);
    QCOMPARE(brutBox->text(), brut);
    // Kept last because the helper does more than look: an offered Undo is also taken, as
    // `undoAndRedoTakeTheWholeSheet` relies on, and the sheet is then no longer the one the row
    // expects.
    QCOMPARE(testing::undoFromBoxMenu(form, brutBox), std::optional<bool>(undo));
}

void TestForm1::tabWalksTheBoxesAndChangesNoAmount()
{
    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Amounts that round are chosen so that a needless derivation would show. 12.5 / 0.8 = 15.625
    // is shown as 15.63, and going back from there, 15.63 × 0.8 = 12.504 would rewrite net as
    // "12.50" instead of "12.5".
    QTest::keyClicks(form.box(FeeField::net), u"12.5"_qs);
    const QStringList sheet{u"12.5"_qs,  u"15.63"_qs, u"3.13"_qs, u"2.50"_qs,
                            u"18.13"_qs, u"3.26"_qs,  u"21.39"_qs};
    QCOMPARE(texts(form), sheet);

    // Landing in a box, by the press or by the release, rewrites none of the
    // rounded amounts, however often the focus goes round; the link comes
    // after the last box.
    QWidget *const link = form.control(u"Label10");
    // Where the focus stands after each Tab, starting from net. The last entry is net again, so
    // one pass over the array is a full circle and the next round starts from the same place.
    const std::array<QWidget *, 8> next = {form.box(FeeField::brut),
                                           form.box(FeeField::stopaj),
                                           form.box(FeeField::ajans),
                                           form.box(FeeField::toplam),
                                           form.box(FeeField::kdv),
                                           form.box(FeeField::geneltoplam),
                                           link,
                                           form.box(FeeField::net)};
    // The second round would show a rewrite that happens only on coming back to a box.
    for (int round = 0; round < 2; ++round) {
        for (QWidget *const stop : next) {
            // Sent to the window and not to a box, so it reaches whichever control has the focus.
            // The press moves the focus and the release then arrives in the box landed on, which
            // covers both halves of the landing.
            QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
            QCOMPARE(form.focusWidget(), stop);
            QCOMPARE(texts(form), sheet);
        }
    }
    // The loop left the focus in net, so the first step back has to wrap round to the link and the
    // next two walk up from the last box.
    QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(form.focusWidget(), link);
    QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(form.focusWidget(), form.box(FeeField::geneltoplam));
    QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(form.focusWidget(), form.box(FeeField::kdv));
    QCOMPARE(texts(form), sheet);
}

// Needs the window to be active, not merely shown: `QApplication::focusWidget()` is null as long
// as no window of the application has the keyboard.
void TestForm1::focusIsInNetAtOpen()
{
    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.box(FeeField::net));
}

void TestForm1::eraserClearsTheBoxesAndNothingElse()
{
    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    QTest::keyClicks(form.box(FeeField::net), u"100"_qs);
    // The focus is moved away from net, where it stands at opening, so that an eraser which sent
    // the focus back to net would be noticed.
    form.box(FeeField::kdv)->setFocus();

    QTest::mouseClick(form.control(u"Image6"), Qt::LeftButton);
    QCOMPARE(texts(form), QStringList(7, QString()));
    QCOMPARE(form.focusWidget(), form.box(FeeField::kdv));
    // Lets events that the click has posted run, so that a derivation put off until later cannot
    // fill the emptied boxes unseen.
    QTest::qWait(0);
    QCOMPARE(texts(form), QStringList(7, QString()));
}

// Runs the real event loop, because the point is that closing the only window ends it. The click
// is queued with a timer so that it happens inside `exec()`; a click made before it would close
// the window with no loop to end.
void TestForm1::closeLabelClosesTheWindow()
{
    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    QVERIFY(!form.mask().isEmpty());

    // The program's event loop ends with its only window.
    QTimer::singleShot(0, &form,
                       [&form] { QTest::mouseClick(form.control(u"Label13"), Qt::LeftButton); });
    // Turns a window that fails to close into a failed comparison with exit code 1 instead of a
    // run that hangs.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    // Zero is the code of a loop ended by the last window closing; the fallback timer ends it with
    // 1.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form.isVisible());
    QVERIFY(form.mask().isEmpty());
}

void TestForm1::onlyTheBackgroundMovesTheWindow_data()
{
    // An empty name stands for the bare background.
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

// Presses, moves by (30, 10) and releases, all through the window's handle, so that Qt picks the
// control under the mouse as it would for a user.
void TestForm1::onlyTheBackgroundMovesTheWindow()
{
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);

    Form1 form(kEnglish, 15, 15, idleShell);
    form.move(100, 100);
    QVERIFY(show(form));
    const QPoint at = control.isEmpty() ? testing::backgroundAboveTheBanner(form).center()
                                        : centreOf(named(form, control));
    // Guards the row itself: the chosen point must be bare exactly when the row names no control.
    // Otherwise a change of the layout could make a row test the wrong thing and still pass.
    QCOMPARE(form.childAt(at) == nullptr, control.isEmpty());
    if (!control.isEmpty()) {
        // Controls may overlap, so the centre of the named one must also be where that control is
        // on top.
        QCOMPARE(form.childAt(at), named(form, control));
    }

    const QPoint start = form.pos();
    const QPoint step(30, 10);
    QWindow *window = form.windowHandle();
    QTest::mousePress(window, button, {}, at);
    QTest::mouseMove(window, at + step);
    // The global place of the mouse after the move, worked out from the starting position because
    // the window itself may have moved. Mapped back, it is `at` in a window that followed and `at
    // + step` in one that stayed.
    const QPoint cursor = start + at + step;
    // Checked once with the button still down and once after the release: the window follows
    // during the drag, and letting go shifts it no further.
    QCOMPARE(form.pos(), moves ? start + step : start);
    // Released where the mouse now is, which the window may have followed.
    QTest::mouseRelease(window, button, {}, form.mapFromGlobal(cursor));
    QCOMPARE(form.pos(), moves ? start + step : start);
}

// A right press on the background is left to whoever wants it, and a right
// click in the middle of a left drag does not end the drag.
void TestForm1::theRightButtonNeitherStartsNorEndsADrag()
{
    Form1 form(kEnglish, 15, 15, idleShell);
    form.move(100, 100);
    QVERIFY(show(form));
    const QPoint bare = testing::backgroundAboveTheBanner(form).center();
    QVERIFY(form.childAt(bare) == nullptr);

    // Built by hand and sent straight to the form, since the helpers of Qt Test give no way to
    // read back whether an event was accepted.
    QMouseEvent rightPress(QEvent::MouseButtonPress, bare, form.mapToGlobal(bare), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &rightPress);
    // An event left unaccepted is what lets Qt offer it to others.
    QVERIFY(!rightPress.isAccepted());
    QMouseEvent rightRelease(QEvent::MouseButtonRelease, bare, form.mapToGlobal(bare),
                             Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &rightRelease);

    const QPoint start = form.pos();
    const QPoint step(30, 10);
    QWindow *window = form.windowHandle();
    // Points are relative to the window, and the window follows the mouse. After the first move by
    // (30, 10) the mouse is therefore over `bare` again, and the same move repeated means another
    // step, not a return to the same place.
    QTest::mousePress(window, Qt::LeftButton, {}, bare);
    QTest::mouseMove(window, bare + step);
    QCOMPARE(form.pos(), start + step);
    // The window followed, so the mouse is over the same spot of it again.
    QTest::mouseClick(window, Qt::RightButton, {}, bare);
    QTest::mouseMove(window, bare + step);
    // The right click in between must leave the drag going: two moves of (30, 10) add up to (60,
    // 20) from the start.
    QCOMPARE(form.pos(), start + 2 * step);
    QTest::mouseRelease(window, Qt::LeftButton, {}, bare);
    // The same move with no button down. The window has to stay at two steps, which shows that the
    // left release ended the drag.
    QTest::mouseMove(window, bare + step);
    QCOMPARE(form.pos(), start + 2 * step);
}

// Moves over a control must not count as moves over the background. The two controls come first
// and are checked at zero, so the single signal at the end can only be from the bare point.
void TestForm1::movesOverTheBackgroundAreAnnounced()
{
    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    QSignalSpy background(&form, &Form1::backgroundMouseMoved);
    QTest::mouseMove(form.windowHandle(), centreOf(form.control(u"Label10")));
    QTest::mouseMove(form.windowHandle(), centreOf(form.control(u"Image2")));
    QCOMPARE(background.count(), 0);
    QTest::mouseMove(form.windowHandle(), testing::backgroundAboveTheBanner(form).center());
    QCOMPARE(background.count(), 1);
}

void TestForm1::outlineFollowsTheTwipsPerPixel_data()
{
    QTest::addColumn<int>("twipsPerPixelX");
    QTest::addColumn<int>("twipsPerPixelY");
    QTest::addColumn<QSize>("size");

    // There are 1440 twips to an inch, so 15 twips a pixel is 96 dpi and 12 is 120 dpi. A width of
    // 265 pixels is 3975 twips at 15, and 3975 / 12 = 331.25 gives the 331 of the next row.
    QTest::newRow("96 dpi") << 15 << 15 << QSize(265, 337);
    QTest::newRow("120 dpi") << 12 << 12 << QSize(331, 421);
    QTest::newRow("the width follows the x ratio and the height the y ratio")
        << 15 << 12 << QSize(265, 421);
}

// The mask is compared with `roundedOutline` and also checked on its own: it must reach all four
// sides yet leave out two opposite corners. The last comparison fixes the right margin of net's
// box at 240 twips, which is 16 pixels at 15 twips a pixel and 20 at 12.
void TestForm1::outlineFollowsTheTwipsPerPixel()
{
    QFETCH(int, twipsPerPixelX);
    QFETCH(int, twipsPerPixelY);
    QFETCH(QSize, size);

    Form1 form(kEnglish, twipsPerPixelX, twipsPerPixelY, idleShell);
    QVERIFY(show(form));
    QCOMPARE(form.size(), size);
    QCOMPARE(form.mask(), roundedOutline(size));
    QCOMPARE(form.mask().boundingRect(), QRect(QPoint(0, 0), size));
    QVERIFY(!form.mask().contains(QPoint(0, 0)));
    QVERIFY(!form.mask().contains(QPoint(size.width() - 1, size.height() - 1)));
    // Painted only inside the outline, for window systems that take the mask for input only.
    const QImage picture = form.grab().toImage();
    // Alpha 0 means that nothing was painted there. A white corner would look the same on a white
    // desktop but not on a darker one.
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(picture.pixelColor(size.width() - 1, size.height() - 1).alpha(), 0);
    const QPoint bare = testing::backgroundAboveTheBanner(form).center();
    QCOMPARE(picture.pixelColor(bare.x(), bare.y()), QColor(Qt::white));
    // The boxes keep their place in the window at every density.
    QCOMPARE(form.box(FeeField::net)->geometry().right() + 1, size.width() - 240 / twipsPerPixelX);
}

// The order of `layout::kControls` is the stacking order, front first. Each pair is visited once
// with the earlier control as `upper`, so reordering the table changes what covers what, and this
// is where it shows.
void TestForm1::earlierControlsAreDrawnOverLaterOnes()
{
    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    for (std::size_t upper = 0; upper < layout::kControlCount; ++upper) {
        for (std::size_t lower = upper + 1; lower < layout::kControlCount; ++lower) {
            const QWidget *top = form.control(layout::ControlName(layout::kControls[upper]));
            const QWidget *bottom = form.control(layout::ControlName(layout::kControls[lower]));
            // The intersection of both rectangles in the window's coordinates; most checks depend
            // on it being non-empty, as pairs that do not touch have no order to see.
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

// Checked at both densities because the text and the layout round to whole pixels separately, and
// a caption that fits at one may be cut at the other.
void TestForm1::captionsFitBesideTheirBoxes()
{
    QFETCH(QString, caption);
    QFETCH(FeeField, field);

    for (const int twipsPerPixel : {15, 12}) {
        Form1 form(kEnglish, twipsPerPixel, twipsPerPixel, idleShell);
        QVERIFY(show(form));
        // The cast is unchecked and relies on the table naming labels only.
        const auto *label = static_cast<QLabel *>(named(form, caption));
        const QFontMetrics metrics(label->font());
        // Measured with the label's own font: a narrower label would cut the caption or wrap it.
        QVERIFY(label->width() >= metrics.horizontalAdvance(label->text()));
        QVERIFY(label->height() >= metrics.height());
        QVERIFY(label->geometry().right() < form.box(field)->geometry().left());
        const QRect box = form.box(field)->geometry();
        QVERIFY(label->geometry().top() >= box.top() && label->geometry().bottom() <= box.bottom());
    }
}

// The window as a user reads it, caption by caption, apart from the layout
// table: the box beside each caption has the field's name, is the sheet's box
// of that field, and typing the field's amount of the sheet of 100 into it
// gives the rest of that sheet beside the other captions.
void TestForm1::eachBoxIsTheFieldItsCaptionSays_data()
{
    // Each typed value is that field's share of one and the same sheet, so all rows share one set
    // of expected amounts, whichever end the derivation starts from.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<FeeField>("field");
    QTest::addColumn<QString>("typed");

    QTest::newRow("net") << u"Net"_qs << u"net"_qs << FeeField::net << u"100"_qs;
    QTest::newRow("brut") << u"Brut"_qs << u"brut"_qs << FeeField::brut << u"125"_qs;
    QTest::newRow("stopaj") << u"Stopaj"_qs << u"stopaj"_qs << FeeField::stopaj << u"25"_qs;
    QTest::newRow("ajans") << u"Ajans servisi"_qs << u"ajans"_qs << FeeField::ajans << u"20"_qs;
    QTest::newRow("toplam") << u"Ara  toplam"_qs << u"toplam"_qs << FeeField::toplam << u"145"_qs;
    // Worked backwards: 26.1 / 0.18 = 145 for the subtotal, and since gross and agency fee make
    // 1.25 + 0.20 = 1.45 times the net, 145 / 1.45 = 100.
    QTest::newRow("kdv") << u"Kdv"_qs << u"kdv"_qs << FeeField::kdv << u"26.1"_qs;
    // One step further back: 171.1 / 1.18 = 145, then the net as from the subtotal.
    QTest::newRow("geneltoplam") << u"GEN.TOPLAM"_qs << u"geneltoplam"_qs << FeeField::geneltoplam
                                 << u"171.1"_qs;
}

void TestForm1::eachBoxIsTheFieldItsCaptionSays()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(FeeField, field);
    QFETCH(QString, typed);

    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    // Found by position and caption alone. The two comparisons after it tie that box to its name
    // and to its field, so a caption placed beside the wrong box fails here.
    QLineEdit *box = boxBeside(form, caption);
    QVERIFY(box != nullptr);
    QCOMPARE(box->objectName(), name);
    QVERIFY(box == form.box(field));

    box->setFocus();
    QTest::keyClicks(box, typed);
    const std::array<std::pair<QString, QString>, fee::kFieldCount> sheetOfHundred{{
        {u"Net"_qs, u"100.00"_qs},
        {u"Brut"_qs, u"125.00"_qs},
        {u"Stopaj"_qs, u"25.00"_qs},
        {u"Ajans servisi"_qs, u"20.00"_qs},
        {u"Ara  toplam"_qs, u"145.00"_qs},
        {u"Kdv"_qs, u"26.10"_qs},
        {u"GEN.TOPLAM"_qs, u"171.10"_qs},
    }};
    for (const auto &[other, amount] : sheetOfHundred) {
        const QLineEdit *shown = boxBeside(form, other);
        QVERIFY2(shown != nullptr, qPrintable(other));
        // The edited box keeps the text as typed, "26.1", while the others show two decimals,
        // "26.10" when kdv is derived.
        QCOMPARE(shown->text(), other == caption ? typed : amount);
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

// The form is never shown: fonts and alignments are expected to be in place once it is
// constructed.
void TestForm1::controlsLookAsLaidOut()
{
    QFETCH(QString, control);
    QFETCH(QByteArray, aspect);
    QFETCH(QString, look);

    Form1 form(kEnglish, 15, 15, idleShell);
    QCOMPARE(lookOf(named(form, control), aspect), look);
}

void TestForm1::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("the net box") << u"net"_qs << u"Net"_qs;
    QTest::newRow("the gross box") << u"brut"_qs << u"Brut"_qs;
    QTest::newRow("the withholding box") << u"stopaj"_qs << u"Stopaj"_qs;
    QTest::newRow("the agency fee box") << u"ajans"_qs << u"Ajans servisi"_qs;
    // One blank here, where the caption on the label has two: the name is what is read aloud, not
    // what is laid out.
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

    Form1 form(kEnglish, 15, 15, idleShell);
    QCOMPARE(named(form, control)->accessibleName(), name);
}

void TestForm1::shortcutsActFromAnyBox_data()
{
    QTest::addColumn<FeeField>("field");

    QTest::newRow("from the net box") << FeeField::net;
    QTest::newRow("from the grand total box") << FeeField::geneltoplam;
}

// Both keys are sent to the box that has the focus, which must pass them on instead of keeping
// them. Escape comes first, since Ctrl+Q closes the window and ends what can be tested.
void TestForm1::shortcutsActFromAnyBox()
{
    QFETCH(FeeField, field);

    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    QTest::keyClicks(form.box(FeeField::net), u"100"_qs);
    form.box(field)->setFocus();
    QTest::keyClick(form.box(field), Qt::Key_Escape);
    QCOMPARE(texts(form), QStringList(7, QString()));
    // Escape empties the sheet but leaves the user where they were.
    QCOMPARE(QApplication::focusWidget(), form.box(field));

    QTest::keyClick(form.box(field), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
}

void TestForm1::buttonsArePressedAsClicked_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("key");

    QTest::newRow("the close label") << u"Label13"_qs << u"Kapat"_qs << true << u"Ctrl+Q"_qs;
    QTest::newRow("the eraser") << u"Image6"_qs << u"Temizle"_qs << false << u"Esc"_qs;
}

// Reaches the button only through its accessible interface, as assistive software does, and
// expects the same effect as a click. `closes` tells the two apart: the close label hides the
// window and leaves the amounts, the eraser does the opposite.
void TestForm1::buttonsArePressedAsClicked()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, closes);
    QFETCH(QString, key);

    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    QTest::keyClicks(form.box(FeeField::net), u"100"_qs);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(named(form, control));
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);
    // The key that does the same, to the eye and to the ear.
    QCOMPARE(named(form, control)->toolTip(), name + u" ("_qs + key + u')');
    QCOMPARE(button->text(QAccessible::Description), key);
    QAccessibleActionInterface *actions = button->actionInterface();
    QVERIFY(actions);
    // The list must hold press and nothing else, so a focus action offered alongside it would
    // fail.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{key});

    actions->doAction(QAccessibleActionInterface::pressAction());
    // Both checks wait, because an action may take effect only once the event loop runs. For the
    // eraser the first one holds at once, and it is the second that waits for the empty boxes.
    QTRY_COMPARE(form.isVisible(), !closes);
    QTRY_COMPARE(texts(form).join(QString()).isEmpty(), !closes);
}

// Walks the window's accessible children and requires of each that it can be found again by its
// index and has a name that is not blank. A nameless child would be announced as something the
// user cannot identify.
void TestForm1::accessibilityTreeLeavesOutDecoration()
{
    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"Tovel Ajans"_qs);

    QStringList children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QVERIFY(child);
        // `child` and `indexOfChild` must be each other's inverse, or software that walks the tree
        // in both directions loses its place.
        QCOMPARE(window->indexOfChild(child), i);
        QVERIFY2(!child->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(child->object()->objectName()));
        children << child->object()->objectName();
    }
    for (const QString &decoration : {u"Image2"_qs, u"Image3"_qs, u"Image4"_qs, u"Image5"_qs}) {
        QVERIFY2(!children.contains(decoration), qPrintable(decoration));
    }
    // Together with the loop above this pins down the whole list: the four images are absent and
    // the number equals that of the remaining controls, so none of those was dropped along with
    // them.
    QCOMPARE(children.size(), static_cast<qsizetype>(layout::kControlCount - 4));
    QAccessibleInterface *logo = QAccessible::queryAccessibleInterface(form.control(u"Image1"));
    QCOMPARE(logo->role(), QAccessible::Graphic);
    QCOMPARE(logo->text(QAccessible::Name), u"Tovel Ajans"_qs);
}

void TestForm1::amountIsOneAttributeRun_data()
{
    QTest::addColumn<fee::NumberSeparators>("separators");
    QTest::addColumn<FeeField>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("1.543,13 in brut") << testing::kTurkish << FeeField::brut << u"1.543,13"_qs;
    QTest::newRow("2.112,24 in the bold grand total")
        << testing::kTurkish << FeeField::geneltoplam << u"2.112,24"_qs;
    QTest::newRow("one digit") << kEnglish << FeeField::net << u"5"_qs;
}

// A screen reader joins the runs from offset 0 on, each from where the last
// one ended, and says the line it has joined.
void TestForm1::amountIsOneAttributeRun()
{
    // Looks at the runs in two ways: each offset must lie inside the run reported for it, and the
    // runs joined from the start must give the text once, with nothing skipped or repeated.
    QFETCH(fee::NumberSeparators, separators);
    QFETCH(FeeField, field);
    QFETCH(QString, text);

    Form1 form(separators, 15, 15, idleShell);
    QVERIFY(show(form));
    form.box(field)->setText(text);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(form.box(field));
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QAccessibleTextInterface *amount = box->textInterface();
    QVERIFY(amount);
    QCOMPARE(amount->characterCount(), text.size());
    QCOMPARE(amount->text(0, amount->characterCount()), text);

    for (int offset = 0; offset < text.size(); ++offset) {
        // Start values that no valid run has, so an interface that leaves them untouched fails the
        // check below.
        int start = -1;
        int end = -1;
        amount->attributes(offset, &start, &end);
        // The end is exclusive: for "5" the only offset is 0, and its run has to be 0 to 1.
        QVERIFY2(start <= offset && offset < end,
                 qPrintable(u"%1 lies outside its run %2-%3"_qs.arg(offset).arg(start).arg(end)));
    }
    QString joined;
    for (int offset = 0; offset < text.size();) {
        int start = -1;
        int end = -1;
        amount->attributes(offset, &start, &end);
        // Starts no earlier than the current offset, so a run that reaches back does not repeat
        // characters already joined.
        joined += amount->text(std::max(start, offset), end);
        // Moves on by at least one character even when a run ends at or before the offset, so a
        // wrong run gives a wrong text and not an endless loop.
        offset = std::max(end, offset + 1);
    }
    QCOMPARE(joined, text);
}

void TestForm1::otherBoxesAreOutOfDateWhileTheEditedOneHoldsNoAmount_data()
{
    QTest::addColumn<fee::NumberSeparators>("separators");
    // Typed into net first, then `events` played into `field`.
    QTest::addColumn<QString>("first");
    QTest::addColumn<FeeField>("field");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<bool>("outOfDate");

    const auto typed = [](const QString &text) {
        QTestEventList events;
        events.addKeyClicks(text);
        return events;
    };
    // Selects everything before the Backspace, so the box goes from its amount to empty in one
    // change. Deleting "100" one character at a time would derive the sheet from 10 and from 1 on
    // the way.
    QTestEventList emptied;
    emptied.addKeyClick(Qt::Key_End);
    emptied.addKeyClick(Qt::Key_Home, Qt::ShiftModifier);
    emptied.addKeyClick(Qt::Key_Backspace);
    // "100.2.3" is no amount; the first Backspace leaves "100.2.", still none, and the second
    // leaves "100.2", which reads again.
    QTestEventList readsAgain = typed(u".2.3"_qs);
    readsAgain.addKeyClick(Qt::Key_Backspace);
    readsAgain.addKeyClick(Qt::Key_Backspace);
    QTestEventList escape = typed(u"a.b.c"_qs);
    escape.addKeyClick(Qt::Key_Escape);

    using testing::kTurkish;
    // In Turkish the full stop groups thousands, so in "100.5" it is followed by one digit where a
    // group needs three.
    QTest::newRow("a turkish full stop that groups nothing")
        << kTurkish << u"100"_qs << FeeField::net << typed(u".5"_qs) << true;
    QTest::newRow("two decimal points")
        << kEnglish << u"100"_qs << FeeField::net << typed(u".2.3"_qs) << true;
    QTest::newRow("the edited box emptied")
        << kEnglish << u"100"_qs << FeeField::net << emptied << true;
    QTest::newRow("kdv emptied, whose chain rewrites four boxes from the subtotal")
        << kEnglish << u"100"_qs << FeeField::kdv << emptied << true;
    QTest::newRow("geneltoplam emptied")
        << kEnglish << u"100"_qs << FeeField::geneltoplam << emptied << true;
    // Net becomes "1005", an ordinary amount, so nothing may be marked.
    QTest::newRow("an amount typed into net")
        << kTurkish << u"100"_qs << FeeField::net << typed(u"5"_qs) << false;
    QTest::newRow("the text reads again")
        << kEnglish << u"100"_qs << FeeField::net << readsAgain << false;
    // An empty box shows nothing that could be out of date.
    QTest::newRow("two lone decimal points into an empty sheet")
        << kEnglish << QString() << FeeField::net << typed(u".."_qs) << true;
    QTest::newRow("escape empties the sheet")
        << kEnglish << u"100"_qs << FeeField::net << escape << false;
}

// A box that is out of date shows grey text and says so in its description. The edited box is
// described differently: it is the cause, not out of date, so it says that its amount cannot be
// read, and says nothing when it is empty.
void TestForm1::otherBoxesAreOutOfDateWhileTheEditedOneHoldsNoAmount()
{
    QFETCH(fee::NumberSeparators, separators);
    QFETCH(QString, first);
    QFETCH(FeeField, field);
    QFETCH(QTestEventList, events);
    QFETCH(bool, outOfDate);

    Form1 form(separators, 15, 15, idleShell);
    QVERIFY(show(form));
    QTest::keyClicks(form.box(FeeField::net), first);
    // Taken while the sheet is up to date, as the look to compare with, both now and after the
    // marks are gone.
    const QPalette plain = form.box(FeeField::net)->palette();
    const QColor grey = plain.color(QPalette::Disabled, QPalette::Text);
    // If both colours were the same, the comparisons below would pass without any box being
    // greyed.
    QVERIFY(grey != plain.color(QPalette::Text));
    form.box(field)->setFocus();
    events.simulate(form.box(field));

    const QString edited = form.box(field)->text();
    for (const FeeField other : fee::kAllFields) {
        QLineEdit *box = form.box(other);
        const QString description =
            QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
        if (other == field) {
            QCOMPARE(description,
                     !outOfDate || edited.isEmpty() ? QString() : u"Tutar okunamadı"_qs);
            continue;
        }
        // A box without text has nothing to be out of date, so after ".." in an empty sheet none
        // of the others is marked.
        const bool marked = outOfDate && !box->text().isEmpty();
        QCOMPARE(box->palette().color(QPalette::Text), marked ? grey : plain.color(QPalette::Text));
        QCOMPARE(description, marked ? u"Güncel değil"_qs : QString());
    }
    // Whatever greyed them, an amount typed into another box derives the
    // sheet from it, and the plain look comes back, for the edited box too.
    QTest::keyClicks(form.box(FeeField::ajans), u"1"_qs);
    for (const FeeField other : fee::kAllFields) {
        QCOMPARE(form.box(other)->palette(), plain);
        QCOMPARE(form.box(other)->accessibleDescription(), QString());
    }
}

void TestForm1::sheetIsCopiedAsShown_data()
{
    QTest::addColumn<fee::NumberSeparators>("separators");
    QTest::addColumn<QTestEventList>("typedIntoNet");
    // Then each "BOX TEXT" pasted over the whole of BOX, in turn.
    QTest::addColumn<QStringList>("pastes");
    // "ctrl+shift+c in BOX", "the menu of BOX" or "the background's menu".
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("plain");

    QTestEventList hundred;
    hundred.addKeyClicks(u"100"_qs);
    QTestEventList thousands;
    thousands.addKeyClicks(u"1234,5"_qs);
    // In Turkish "12.5" is no amount, but "12" on the way there is. The other boxes therefore hold
    // amounts derived from 12 and are out of date, which is what the copy has to say instead of
    // showing them.
    QTestEventList unreadable;
    unreadable.addKeyClicks(u"12.5"_qs);
    QTestEventList emptied;
    // The 5 fills the other boxes first. Net is then empty but the others are not, so they count
    // as out of date.
    emptied.addKeyClicks(u"5"_qs);
    emptied.addKeyClick(Qt::Key_Backspace);

    QTest::newRow("with ctrl+shift+c, in the window's order from the top")
        << kEnglish << hundred << QStringList() << u"ctrl+shift+c in net"_qs
        << u"Net\t100\nStopaj\t25.00\nBrut\t125.00\nAjans servisi\t20.00\n"
           "Ara  toplam\t145.00\nKdv\t26.10\nGEN.TOPLAM\t171.10\n"_qs;
    // The tax comes from the rounded subtotal: 1790.03 × 0.18 = 322.2054 gives 322,21, where the
    // unrounded 1790.025 would give 322,20.
    QTest::newRow("from a box's menu, in turkish")
        << testing::kTurkish << thousands << QStringList() << u"the menu of kdv"_qs
        << u"Net\t1234,5\nStopaj\t308,63\nBrut\t1.543,13\nAjans servisi\t246,90\n"
           "Ara  toplam\t1.790,03\nKdv\t322,21\nGEN.TOPLAM\t2.112,24\n"_qs;
    QTest::newRow("from the background's menu, no amount and the rest out of date")
        << testing::kTurkish << unreadable << QStringList() << u"the background's menu"_qs
        << u"Net\tokunamadı\nStopaj\tgüncel değil\nBrut\tgüncel değil\n"
           "Ajans servisi\tgüncel değil\nAra  toplam\tgüncel değil\nKdv\tgüncel değil\n"
           "GEN.TOPLAM\tgüncel değil\n"_qs;
    // An emptied box is copied as an empty cell, without the remark for an unreadable amount.
    QTest::newRow("with ctrl+shift+c in another box, net emptied")
        << kEnglish << emptied << QStringList() << u"ctrl+shift+c in geneltoplam"_qs
        << u"Net\t\nStopaj\tgüncel değil\nBrut\tgüncel değil\nAjans servisi\tgüncel değil\n"
           "Ara  toplam\tgüncel değil\nKdv\tgüncel değil\nGEN.TOPLAM\tgüncel değil\n"_qs;
    // Brut no amount, then out of date as well once net reads as none.
    QTest::newRow("a box that is no amount and out of date is named no amount")
        << kEnglish << hundred << QStringList{u"brut 12a"_qs, u"net 1.2.3"_qs}
        << u"ctrl+shift+c in net"_qs
        << u"Net\tokunamadı\nStopaj\tgüncel değil\nBrut\tokunamadı\n"
           "Ajans servisi\tgüncel değil\nAra  toplam\tgüncel değil\nKdv\tgüncel değil\n"
           "GEN.TOPLAM\tgüncel değil\n"_qs;
}

// Sets the sheet up by keys and pastes, copies it by the way the row names, and compares the
// clipboard twice: as plain text and as an HTML table with the same seven rows.
void TestForm1::sheetIsCopiedAsShown()
{
    QFETCH(fee::NumberSeparators, separators);
    QFETCH(QTestEventList, typedIntoNet);
    QFETCH(QStringList, pastes);
    QFETCH(QString, copy);
    QFETCH(QString, plain);

    Form1 form(separators, 15, 15, idleShell);
    QVERIFY(show(form));
    typedIntoNet.simulate(form.box(FeeField::net));
    for (const QString &paste : pastes) {
        // The first word names the box and all that follows is the text, so the pasted text may
        // itself contain blanks.
        auto *into = qobject_cast<QLineEdit *>(named(form, paste.section(u' ', 0, 0)));
        into->setFocus();
        QTest::keyClick(into, Qt::Key_End);
        QTest::keyClick(into, Qt::Key_Home, Qt::ShiftModifier);
        testing::pasteFromTheKeyboard(into, paste.section(u' ', 1));
        // Confirms that the text arrived unchanged, since the row depends on a box holding
        // something that is no amount.
        QCOMPARE(into->text(), paste.section(u' ', 1));
    }
    const QStringList before = texts(form);
    // Replaces what an earlier row or paste has left, so that the wait below is met only by a
    // fresh copy.
    QGuiApplication::clipboard()->setText(u"99"_qs);

    // The last word is the box's name in two of the three forms. For "the background's menu" it is
    // just "menu", which is not looked up, as that branch uses a fixed point.
    const QString box = copy.section(u' ', -1);
    if (copy.startsWith(u"ctrl+shift+c"_qs)) {
        QWidget *focus = named(form, box);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        const QPoint at =
            copy.startsWith(u"the menu"_qs) ? centreOf(named(form, box)) : QPoint(150, 15);
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, at);
        // The menu may open only after the click has returned, so its appearance is waited for
        // before keys are sent to it.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        QWidget *menu = QApplication::activePopupWidget();
        // "Tabloyu kopyala" is the last item.
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), plain);
    // The same lines as a table of two columns.
    const QStringList rows = tableRows(QGuiApplication::clipboard()->mimeData()->html());
    QCOMPARE(rows.size(), 7);
    // The plain text ends each line with a newline and the joined rows do not, hence the trimming.
    // An empty amount such as "Net\t" keeps its tab because it is not at the end.
    QCOMPARE(rows.join(u'\n'), plain.trimmed());
    // Copying changes nothing in the window.
    QCOMPARE(texts(form), before);
}

void TestForm1::undoAndRedoTakeTheWholeSheet_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typedIntoNet");
    QTest::addColumn<FeeField>("field");
    QTest::addColumn<Step>("step");
    // Typed or pasted.
    QTest::addColumn<QString>("text");
    // Net after the step.
    QTest::addColumn<QString>("net");
    // Whether a step came before it, which Undo then offers.
    QTest::addColumn<bool>("earlier");

    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Six key clicks make a single step: one Undo has to lead back to the empty sheet, and nothing
    // is left to undo after it.
    QTest::newRow("typing into an empty sheet, one step")
        << turkish << QString() << FeeField::net << Step::typing << u"100,18"_qs << u"100,18"_qs
        << false;
    // The currency and the line break are dropped, so brut reads 1234.56, and 1234.56 × 0.8 =
    // 987.648 gives a net of 987,65.
    QTest::newRow("a paste that is cleaned")
        << turkish << u"100"_qs << FeeField::brut << Step::paste << u"1.234,56 TL\n"_qs
        << u"987,65"_qs << true;
    // Net is worked out again from the subtotal, and rounds elsewhere.
    QTest::newRow("the grand total emptied") << turkish << u"100,18"_qs << FeeField::geneltoplam
                                             << Step::emptying << QString() << u"100,19"_qs << true;
    // 1234.58 gives 1543.23 gross and a fee of 246.92, together 1790.15. Back from there, 1790.15
    // / 1.45 = 1234.586, so net changes by a hundredth. Undo therefore has to bring back the
    // stored text; deriving again would not.
    QTest::newRow("kdv emptied") << turkish << u"1234,58"_qs << FeeField::kdv << Step::emptying
                                 << QString() << u"1.234,59"_qs << true;
    // The same drift in small numbers: 125.23 + 20.04 = 145.27, and 145.27 / 1.45 = 100.186.
    QTest::newRow("the grand total emptied in english")
        << english << u"100.18"_qs << FeeField::geneltoplam << Step::emptying << QString()
        << u"100.19"_qs << true;
    QTest::newRow("the eraser") << english << u"100"_qs << FeeField::net << Step::eraser
                                << QString() << QString() << true;
}

// Undo in the box's menu gives back the sheet as it was before the step,
// every box as it showed, and the user in the same box at the same place;
// Redo takes the step again. Each is offered only where there is a step.
void TestForm1::undoAndRedoTakeTheWholeSheet()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typedIntoNet);
    QFETCH(FeeField, field);
    QFETCH(Step, step);
    QFETCH(QString, text);
    QFETCH(QString, net);
    QFETCH(bool, earlier);

    const std::unique_ptr<Form1> form = testing::shownForm(locale);
    QVERIFY(form);
    QTest::keyClicks(form->box(FeeField::net), typedIntoNet);
    QLineEdit *box = form->box(field);
    box->setFocus();
    // The paste and the Backspace act on the selection, so the whole text is selected to make
    // either a single change.
    if (step == Step::paste || step == Step::emptying) {
        box->selectAll();
    }
    // Taken after the selection is made, because Undo is expected to bring back the selection and
    // the cursor along with the texts.
    const Seen before = seen(*form);

    switch (step) {
    case Step::typing:
        QTest::keyClicks(box, text);
        break;
    case Step::paste:
        testing::pasteFromTheKeyboard(box, text);
        break;
    case Step::emptying:
        QTest::keyClick(box, Qt::Key_Backspace);
        break;
    case Step::eraser:
        QTest::mouseClick(form->control(u"Image6"), Qt::LeftButton);
        break;
    }
    const Seen after = seen(*form);
    // Makes sure that the step did what the row says before its undoing is tested.
    QCOMPARE(after.texts.first(), net);

    using testing::redoFromBoxMenu;
    using testing::undoFromBoxMenu;
    const std::optional<bool> offered(true);
    const std::optional<bool> notOffered(false);
    // The helpers answer whether the item was offered and take the step if it was, so their order
    // matters. A fresh step leaves nothing to redo; then comes undo, redo, and undo again, each
    // followed by a comparison of the whole sheet.
    QCOMPARE(redoFromBoxMenu(*form, box), notOffered);
    QCOMPARE(undoFromBoxMenu(*form, box), offered);
    COMPARE_SEEN(seen(*form), before);
    QCOMPARE(redoFromBoxMenu(*form, box), offered);
    COMPARE_SEEN(seen(*form), after);
    QCOMPARE(redoFromBoxMenu(*form, box), notOffered);
    QCOMPARE(undoFromBoxMenu(*form, box), offered);
    COMPARE_SEEN(seen(*form), before);
    // With the row's step undone, only the typing into net at the start can still be undone, and
    // the row that typed nothing there must not offer it.
    QCOMPARE(undoFromBoxMenu(*form, box), std::optional<bool>(earlier));
}

// Ctrl+Z does nothing in a box; the keyboard reaches Undo through the
// box's menu, which Shift+F10 opens.
void TestForm1::shiftF10ReachesUndo()
{
    Form1 form(kEnglish, 15, 15, idleShell);
    QVERIFY(show(form));
    QLineEdit *net = form.box(FeeField::net);
    QTest::keyClicks(net, u"100"_qs);
    const QStringList sheet = texts(form);
    // There is a step that could be undone at this point, so an unchanged sheet shows that the key
    // itself does nothing.
    QTest::keyClick(net, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(texts(form), sheet);
    // The eraser is now the last step, so undoing it has to bring back the sheet of 100.
    QTest::mouseClick(form.control(u"Image6"), Qt::LeftButton);
    QCOMPARE(texts(form), QStringList(7, QString()));

    QTest::keyClick(net, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // A menu opened from the keyboard starts at its first item that can be
    // chosen, which is Undo here.
    QVERIFY(menu->activeAction());
    // A menu text carries its shortcut after a tab, so only the part before it is compared, with
    // the wording Qt itself uses for a line edit.
    QCOMPARE(menu->activeAction()->text().section(u'\t', 0, 0), QLineEdit::tr("&Undo"));
    QTest::keyClick(menu, Qt::Key_Return);
    // The sheet is read only after the menu has closed.
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(texts(form), sheet);
}

// Supplies `main` with a QApplication, which widgets need. The moc output is included below it
// because the test class is declared in a source file and not in a header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
