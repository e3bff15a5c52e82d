// The amount boxes on the real window: which keys, as X11 hands them over,
// change a box's text in each locale, and the mark on a text that is no
// amount.

#include "fee/AmountText.h"
#include "platform/NumberLocale.h"
#include "platform/QtTranslations.h"
#include "platform/SystemColors.h"
#include "window/Form1.h"
#include "window/Layout.h"

#include "BoxMenu.h"
#include "SheetCases.h"
#include "ShownForm.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>
#include <QWindow>

#include <memory>
#include <optional>

using fee::FeeField;
using window::Form1;

Q_DECLARE_METATYPE(fee::FeeField)

namespace {

// The forms are built with these explicit locales, so the expected texts do not depend on the
// settings of the machine that runs the tests.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
const QLocale german(QLocale::German, QLocale::Germany);
const QLocale french(QLocale::French, QLocale::France);
const QLocale arabic(QLocale::Arabic, QLocale::Egypt);

// The accessible description of a box whose text does not read as an amount. The tests use it
// together with the red text colour to tell whether the mark is on.
const QString unreadable = u"Tutar okunamadı"_qs;

using testing::pasteFromTheKeyboard;
using testing::pasteThroughContextMenu;
using testing::shownForm;
using testing::texts;

// The line edit's own menu labels, without their keys, as Qt has them in
// the language installed.
QStringList standardMenuLabels()
{
    // A plain QLineEdit, not one of the form's boxes, so the labels are Qt's own and follow
    // whichever translator is installed at the time of the call.
    QLineEdit box;
    box.setText(u"1"_qs);
    // createStandardContextMenu() hands the menu over to the caller, which has to delete it.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList labels;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator()) {
            // Qt keeps label and key in one string with a tab between them, so a text such as
            // "Paste", tab, "Ctrl+V" gives "Paste" here.
            labels << action->text().section(u'\t', 0, 0);
        }
    }
    return labels;
}

// The three ways a user pastes into a box.
enum class Paste
{
    menu,
    keyboard,
    middleButton
};

// Pastes `text` into `box` the way `paste` says; false if the way was not there.
bool pasteInto(Form1 &form, QLineEdit *box, Paste paste, const QString &text)
{
    switch (paste) {
    case Paste::keyboard:
        pasteFromTheKeyboard(box, text);
        return true;
    case Paste::menu:
        // The clipboard is filled before the menu opens, since Qt decides whether Paste is enabled
        // when it builds the menu.
        QGuiApplication::clipboard()->setText(text);
        return pasteThroughContextMenu(form, box);
    case Paste::middleButton:
        // X11's paste of the primary selection, which replaces no selection
        // but goes in where the button is pressed.
        if (!QGuiApplication::clipboard()->supportsSelection()) {
            // Without a primary selection a middle click has nothing to paste. The caller gets
            // false instead of a box that silently stayed unchanged.
            return false;
        }
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
        return true;
    }
    return false;
}

} // namespace

// Needed to carry the enum through a test data column. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace, and before the first
// addColumn<Paste>().
Q_DECLARE_METATYPE(Paste)

namespace {

// The edits an assistive tool makes through the accessibility bus
// (AT-SPI's EditableText), as the toolkit's bridge hands them to the box's
// accessible interface.
enum class ToolEdit
{
    setValue,
    insert,
    remove,
    replace
};

// Makes `edit` of `text` at `start` to `end` in `box`, as a tool does; false
// if the box offers no such interface.
bool editAsATool(QLineEdit *box, ToolEdit edit, int start, int end, const QString &text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    if (accessible == nullptr || accessible->editableTextInterface() == nullptr) {
        return false;
    }
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    switch (edit) {
    case ToolEdit::setValue:
        accessible->setText(QAccessible::Value, text);
        return true;
    case ToolEdit::insert:
        editable->insertText(start, text);
        return true;
    case ToolEdit::remove:
        editable->deleteText(start, end);
        return true;
    case ToolEdit::replace:
        editable->replaceText(start, end, text);
        return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(ToolEdit)

class TestAmountBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysChangeTheTextAsX11SendsThem_data();
    void keysChangeTheTextAsX11SendsThem();
    void inputMethodCommitsAreFiltered_data();
    void inputMethodCommitsAreFiltered();
    void unreadableTextIsMarked_data();
    void unreadableTextIsMarked();
    void markGoesWhenTheBoxIsWrittenForTheUser_data();
    void markGoesWhenTheBoxIsWrittenForTheUser();
    void onScreenKeyboardsOfferDigits();

    void noAmountOutOfDateShowsItIsNoAmount();
    void doubleClickSelectsTheWholeAmount_data();
    void doubleClickSelectsTheWholeAmount();
    void contextMenuShowsOnlyKeysThatWork_data();
    void contextMenuShowsOnlyKeysThatWork();
    void pasteIsCutOneCharacterPastTheLongestAmount_data();
    void pasteIsCutOneCharacterPastTheLongestAmount();
    void undoReachesBackOnlySoFar_data();
    void undoReachesBackOnlySoFar();
    void boundLeavesTheCursorWhereThePasteLeftIt();
    void pastedAmountsAreReadHoweverPasted_data();
    void pastedAmountsAreReadHoweverPasted();
    void cleanedPasteIsUndoneByTheMenu_data();
    void cleanedPasteIsUndoneByTheMenu();
    void aToolsEditIsTheUsersEdit_data();
    void aToolsEditIsTheUsersEdit();
    void cutPasteIsNoAmountWhateverIsEditedInIt_data();
    void cutPasteIsNoAmountWhateverIsEditedInIt();
    void aLaterEditIsReadAsItStands_data();
    void aLaterEditIsReadAsItStands();
};

// The last column is the clipboard expected after the key. It stays "99" unless the key cuts,
// which is how a cut is told from a plain deletion that leaves the same text.
void TestAmountBox::keysChangeTheTextAsX11SendsThem_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("start");
    // Where the cursor stands in `start`; -1 selects all of it.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expected");
    // The clipboard holds "99" before the key.
    QTest::addColumn<QString>("clipboard");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // Key and text are separate columns because the box receives both, and they need not agree: a
    // layout may send a control code, a letter or nothing for the same key.
    const int comma = Qt::Key_Comma;
    const int del = Qt::Key_Delete;
    const int backspace = Qt::Key_Backspace;
    // The Delete key arrives with this control character as its text. A filter that looked at the
    // text alone would refuse the key as an unwanted character, so the delete rows send it.
    const QString deleteCode = u"\x7f"_qs;

    QTest::newRow("turkish decimal comma")
        << turkish << u"7"_qs << 1 << comma << u","_qs << none << u"7,"_qs << u"99"_qs;
    QTest::newRow("german decimal comma")
        << german << u"7"_qs << 1 << comma << u","_qs << none << u"7,"_qs << u"99"_qs;
    QTest::newRow("french decimal comma")
        << french << u"7"_qs << 1 << comma << u","_qs << none << u"7,"_qs << u"99"_qs;
    QTest::newRow("english comma, which groups thousands")
        << english << u"7"_qs << 1 << comma << u","_qs << none << u"7,"_qs << u"99"_qs;
    QTest::newRow("turkish full stop, which groups thousands")
        << turkish << u"1"_qs << 1 << int(Qt::Key_Period) << u"."_qs << none << u"1."_qs
        << u"99"_qs;
    QTest::newRow("turkish keypad decimal key")
        << turkish << u"7"_qs << 1 << comma << u","_qs << keypad << u"7,"_qs << u"99"_qs;
    QTest::newRow("english keypad decimal key") << english << u"7"_qs << 1 << int(Qt::Key_Period)
                                                << u"."_qs << keypad << u"7."_qs << u"99"_qs;
    // The key code is the character's own code point, as Qt reports keys that have no Qt::Key
    // name.
    QTest::newRow("arabic decimal separator")
        << arabic << u"7"_qs << 1 << 0x066B << u"\u066B"_qs << none << u"7\u066B"_qs << u"99"_qs;
    QTest::newRow("english delete")
        << english << u"123"_qs << 0 << del << deleteCode << none << u"23"_qs << u"99"_qs;
    // The cursor stands after the 1, so Delete removes the comma and "1,25" becomes "125".
    // Separators can be deleted like digits.
    QTest::newRow("turkish delete")
        << turkish << u"1,25"_qs << 1 << del << deleteCode << none << u"125"_qs << u"99"_qs;
    // With -1 the whole text is selected. The box ends up empty and the clipboard holds "123", so
    // the text was moved there and not merely deleted.
    QTest::newRow("shift+delete cuts the selection")
        << english << u"123"_qs << -1 << del << deleteCode << shift << QString() << u"123"_qs;
    QTest::newRow("turkish shift+delete cuts the selection")
        << turkish << u"1,5"_qs << -1 << del << deleteCode << shift << QString() << u"1,5"_qs;
    QTest::newRow("backspace deletes")
        << turkish << u"123"_qs << 3 << backspace << u"\b"_qs << none << u"12"_qs << u"99"_qs;
    // Qt's own binding would delete the whole word and leave an empty box; here the text has to
    // remain "123".
    QTest::newRow("ctrl+backspace does not delete a word")
        << english << u"123"_qs << 3 << backspace << u"\b"_qs << ctrl << u"123"_qs << u"99"_qs;
    QTest::newRow("ctrl+delete does not delete a word")
        << english << u"123"_qs << 0 << del << deleteCode << ctrl << u"123"_qs << u"99"_qs;
    QTest::newRow("ctrl+shift+delete does not delete either")
        << turkish << u"123"_qs << 0 << del << deleteCode << (ctrl | shift) << u"123"_qs
        << u"99"_qs;
    // The one paste in this table: "99" from the clipboard replaces the selected "123". The ctrl+v
    // rows below have to leave the same selection alone.
    QTest::newRow("shift+insert pastes") << english << u"123"_qs << -1 << int(Qt::Key_Insert)
                                         << QString() << shift << u"99"_qs << u"99"_qs;

    // A selected 123 and what each key types: a kept character replaces the
    // selection, a refused one leaves the box, the selection and the
    // clipboard as they were.
    const auto fromSelected = [](const char *name, int key, const QString &text,
                                 Qt::KeyboardModifiers modifiers, const char16_t *expected) {
        // Fixes what these rows share: the english locale, "123" wholly selected and an untouched
        // clipboard. A refused key must show "123" again, so losing the selected text before
        // refusing the key would fail.
        QTest::newRow(name) << english << u"123"_qs << -1 << key << text << modifiers
                            << QString::fromUtf16(expected) << u"99"_qs;
    };
    fromSelected("a digit replaces the selection", Qt::Key_5, u"5"_qs, none, u"5");
    fromSelected("the full stop replaces the selection", Qt::Key_Period, u"."_qs, none, u".");
    fromSelected("the minus sign is refused", Qt::Key_Minus, u"-"_qs, none, u"123");
    fromSelected("the space is refused", Qt::Key_Space, u" "_qs, none, u"123");
    fromSelected("a letter is refused", Qt::Key_A, u"a"_qs, none, u"123");
    fromSelected("enter is refused", Qt::Key_Return, u"\r"_qs, none, u"123");
    fromSelected("ctrl+v with its control code does not paste", Qt::Key_V, u"\x16"_qs, ctrl,
                 u"123");
    fromSelected("ctrl+v reported with the letter does not paste", Qt::Key_V, u"v"_qs, ctrl,
                 u"123");
    fromSelected("ctrl+v reported with no text does not paste", Qt::Key_V, QString(), ctrl, u"123");
    fromSelected("ctrl+x does not cut", Qt::Key_X, QString(), ctrl, u"123");
    // The start text was put in as an undoable edit, so there is something ctrl+z could take back;
    // "123" remaining shows that the key was refused.
    fromSelected("ctrl+z does not undo", Qt::Key_Z, QString(), ctrl, u"123");
    fromSelected("ctrl+c does not copy", Qt::Key_C, QString(), ctrl, u"123");
    // The filter works on each character of the text, not on the event as a whole: of "5a" the 5
    // goes in and the a is dropped.
    fromSelected("a key typing a digit and a letter inserts the digit", Qt::Key_5, u"5a"_qs, none,
                 u"5");
    // What a keyboard layout or a compose key can type that a digit test
    // wider than the filter's would take for a digit or let through.
    fromSelected("an arabic-indic digit is refused", Qt::Key_unknown, u"\u0663"_qs, none, u"123");
    fromSelected("a fullwidth digit is refused", Qt::Key_unknown, u"\uFF13"_qs, none, u"123");
    fromSelected("a superscript digit is refused", Qt::Key_unknown, u"\u00B3"_qs, none, u"123");
    fromSelected("a right-to-left mark is refused", Qt::Key_unknown, u"\u200F"_qs, none, u"123");
    fromSelected("a zero-width space is refused", Qt::Key_unknown, u"\u200B"_qs, none, u"123");
    // A group separator typed is kept as typed, even where it is a blank.
    QTest::newRow("french narrow no-break space, which groups there, is typed")
        << french << u"1"_qs << 1 << 0x202F << u"\u202f"_qs << none << u"1\u202f"_qs << u"99"_qs;

    // The keypad's decimal key types the locale's decimal separator, whatever
    // the keyboard layout makes X11 send (KP_Separator, KP_Decimal).
    QTest::newRow("turkish layout's keypad decimal key in english")
        << english << u"7"_qs << 1 << comma << u","_qs << keypad << u"7."_qs << u"99"_qs;
    QTest::newRow("us layout's keypad decimal key in turkish")
        << turkish << u"7"_qs << 1 << int(Qt::Key_Period) << u"."_qs << keypad << u"7,"_qs
        << u"99"_qs;
}

void TestAmountBox::keysChangeTheTextAsX11SendsThem()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, expected);
    QFETCH(QString, clipboard);

    // shownForm() can fail to give a form, so the pointer is checked before use here and in the
    // tests below.
    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::net);
    // Inserted as a paste inserts it, so that there is an edit to undo.
    box->insert(start);
    if (cursor < 0) {
        box->selectAll();
    } else {
        box->setCursorPosition(cursor);
    }
    QGuiApplication::clipboard()->setText(u"99"_qs);

    // Sends the text with the key instead of letting QTest derive it from the key. That is the
    // only way to pair Key_V with a control code, a letter or an empty string.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, modifiers);
    QCOMPARE(box->text(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TestAmountBox::inputMethodCommitsAreFiltered_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");

    // Each refused character is dropped and the rest kept in order: from "1a2,3.4-" the a and the
    // minus go, leaving "12,3.4". The result need not be an amount.
    QTest::newRow("refused characters are left out") << u"1a2,3.4-"_qs << u"12,3.4"_qs;
    QTest::newRow("a backspace inside is left out, not inserted") << u"1\b2"_qs << u"12"_qs;
}

void TestAmountBox::inputMethodCommitsAreFiltered()
{
    QFETCH(QString, commit);
    QFETCH(QString, expected);

    const std::unique_ptr<Form1> form = shownForm(english);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::net);
    // An input method delivers text in this event and not as key presses, so a filter on keys
    // alone would miss it. The commit string goes in at the cursor of the empty box.
    QInputMethodEvent event;
    event.setCommitString(commit);
    QCoreApplication::sendEvent(box, &event);
    QCOMPARE(box->text(), expected);
}

// These texts are pasted because a paste may bring in what the keys refuse, such as letters,
// blanks and the minus sign. Whatever arrives is kept in the box and judged there.
void TestAmountBox::unreadableTextIsMarked_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("marked");
    // Keys typed afterwards into the same box, and the text they leave, which
    // is never marked.
    QTest::addColumn<QTestEventList>("then");
    QTest::addColumn<QString>("after");

    QTestEventList twoBackspaces;
    twoBackspaces.addKeyClick(Qt::Key_Backspace);
    twoBackspaces.addKeyClick(Qt::Key_Backspace);
    // Home, then Shift+End, selects the whole text whatever its length, and Backspace removes it.
    // An empty box carries no mark.
    QTestEventList emptied;
    emptied.addKeyClick(Qt::Key_Home);
    emptied.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
    emptied.addKeyClick(Qt::Key_Backspace);
    QTestEventList fromHome;
    fromHome.addKeyClick(Qt::Key_Home);
    fromHome.addKeyClick(Qt::Key_1);
    QTestEventList none;

    QTest::newRow("two decimal points, then back to one")
        << english << u"1.2.3"_qs << true << twoBackspaces << u"1.2"_qs;
    // In turkish the full stop groups thousands, and a group has three digits. "7.25" has two
    // after it, so it is refused and not read as 7,25 or 725.
    QTest::newRow("a turkish full stop where it groups nothing, then emptied")
        << turkish << u"7.25"_qs << true << emptied << QString();
    QTest::newRow("a pasted word, then emptied")
        << english << u"abc"_qs << true << emptied << QString();
    QTest::newRow("blanks only") << english << u"  "_qs << true << emptied << QString();
    // The digit typed in front turns "." into "1.", which reads: an amount may end in its decimal
    // separator.
    QTest::newRow("a lone decimal point, then a digit before it")
        << english << u"."_qs << true << fromHome << u"1."_qs;
    QTest::newRow("a lone turkish decimal comma, then a digit before it")
        << turkish << u","_qs << true << fromHome << u"1,"_qs;
    QTest::newRow("a turkish decimal comma reads")
        << turkish << u"7,25"_qs << false << none << u"7,25"_qs;
    QTest::newRow("turkish thousands with the full stop read")
        << turkish << u"1.250"_qs << false << none << u"1.250"_qs;
    // A pasted minus is accepted although a typed one is refused, so negative amounts can reach
    // the sheet by paste.
    QTest::newRow("a negative amount reads") << english << u"-5"_qs << false << none << u"-5"_qs;
}

void TestAmountBox::unreadableTextIsMarked()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pasted);
    QFETCH(bool, marked);
    QFETCH(QTestEventList, then);
    QFETCH(QString, after);

    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::net);
    const QColor plain = box->palette().color(QPalette::Text);
    // Boxes that are out of date borrow the disabled text colour of the same palette, while they
    // remain enabled.
    const QColor grey = box->palette().color(QPalette::Disabled, QPalette::Text);
    const QColor darkRed = platform::formColor(layout::kDarkRed);
    QCOMPARE(darkRed, QColor(0xC0, 0, 0));
    // Guards the comparisons below: if the theme's text colour were the marking red, a marked box
    // could not be told from a plain one.
    QVERIFY(plain != darkRed);
    // Gives the sheet of 1 to start from, so that a failed read has derived amounts it could
    // wrongly overwrite.
    QTest::keyClicks(box, u"1"_qs);
    const QStringList sheet = texts(*form);

    box->selectAll();
    pasteFromTheKeyboard(box, pasted);
    QCOMPARE(box->text(), pasted);
    QCOMPARE(box->palette().color(QPalette::Text), marked ? darkRed : plain);
    QCOMPARE(box->accessibleDescription(), marked ? unreadable : QString());
    if (marked) {
        // A failed read writes nothing; what the chain can still work out
        // from the other boxes' texts it works out as before.
        QStringList unchanged = sheet;
        // The texts are listed in the order of fieldIndex(), so only net's entry is replaced;
        // every other box has to show exactly what it showed before the paste.
        unchanged[static_cast<qsizetype>(fee::fieldIndex(FeeField::net))] = pasted;
        QCOMPARE(texts(*form), unchanged);
    }
    // Only the box with the text that is no amount is marked red; the others
    // then hold the sheet of an earlier text.
    for (const FeeField field : fee::kAllFields) {
        if (field != FeeField::net) {
            QCOMPARE(form->box(field)->palette().color(QPalette::Text), marked ? grey : plain);
            QCOMPARE(form->box(field)->accessibleDescription(),
                     marked ? u"Güncel değil"_qs : QString());
        }
    }

    // Rows without keys run an empty list, and their text and colour must then stay as pasted. In
    // the marked rows every box has to read again, which takes the red away.
    then.simulate(box);
    QCOMPARE(box->text(), after);
    QCOMPARE(box->palette().color(QPalette::Text), plain);
    QCOMPARE(box->accessibleDescription(), QString());
}

// Both ways write the box from code and not by the user's keys in it, so the mark has to go
// without the box being edited.
void TestAmountBox::markGoesWhenTheBoxIsWrittenForTheUser_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("eraser");
    QTest::addColumn<QString>("after");

    QTest::newRow("the eraser empties it") << english << true << QString();
    // A net of 1 gives a brut of 1.25. The same factor explains the later figures: 5 gives 6.25,
    // and 1,234.56 gives 1,543.20.
    QTest::newRow("typing into another box derives it") << english << false << u"1.25"_qs;
    QTest::newRow("typing into another box derives it in turkish")
        << turkish << false << u"1,25"_qs;
}

void TestAmountBox::markGoesWhenTheBoxIsWrittenForTheUser()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, eraser);
    QFETCH(QString, after);

    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::brut);
    const QColor plain = box->palette().color(QPalette::Text);
    box->setFocus();
    // Goes into brut, not net, so that the typing below is in another box and brut is overwritten
    // as a derived one.
    pasteFromTheKeyboard(box, u"12a"_qs);
    QCOMPARE(box->accessibleDescription(), unreadable);

    if (eraser) {
        QTest::mouseClick(form->control(u"Image6"), Qt::LeftButton);
    } else {
        QTest::keyClicks(form->box(FeeField::net), u"1"_qs);
    }
    QCOMPARE(box->text(), after);
    QCOMPARE(box->palette().color(QPalette::Text), plain);
    QCOMPARE(box->accessibleDescription(), QString());
    // Nor are the others out of date any longer.
    for (const FeeField field : fee::kAllFields) {
        QCOMPARE(form->box(field)->accessibleDescription(), QString());
    }
}

// A box can hold no amount and be out of date at once. It says it holds no
// amount, and once the sheet is derived again it looks as it did before
// either mark.
void TestAmountBox::noAmountOutOfDateShowsItIsNoAmount()
{
    const std::unique_ptr<Form1> form = shownForm(english);
    QVERIFY(form);
    QLineEdit *net = form->box(FeeField::net);
    QLineEdit *brut = form->box(FeeField::brut);
    QTest::keyClicks(net, u"100"_qs);
    // The whole palette is kept, not only the text colour, so the final comparison also catches
    // any other colour a mark leaves behind.
    const QPalette plain = brut->palette();

    // The order produces both states in brut: its own "12a" first makes it no amount, then the
    // unreadable net makes the sheet around it out of date.
    brut->setFocus();
    brut->selectAll();
    pasteFromTheKeyboard(brut, u"12a"_qs);
    net->setFocus();
    net->selectAll();
    pasteFromTheKeyboard(net, u"1.2.3"_qs);
    // Red and the "no amount" description win over grey and the "out of date" one, because this
    // box needs correcting itself.
    QCOMPARE(brut->palette().color(QPalette::Text), platform::formColor(layout::kDarkRed));
    QCOMPARE(brut->accessibleDescription(), unreadable);

    // A net that reads derives the sheet anew: brut's "12a" is overwritten with 1.25, which ends
    // both states in one step.
    net->selectAll();
    pasteFromTheKeyboard(net, u"1"_qs);
    QCOMPARE(brut->text(), u"1.25"_qs);
    QCOMPARE(brut->palette(), plain);
    QCOMPARE(brut->accessibleDescription(), QString());
}

void TestAmountBox::doubleClickSelectsTheWholeAmount_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("amount");

    // The net is typed without grouping, and brut is written with it, so the amount to select
    // contains both a group and a decimal separator.
    QTest::newRow("turkish") << turkish << u"1234,56"_qs << u"1.543,20"_qs;
    QTest::newRow("english") << english << u"1234.56"_qs << u"1,543.20"_qs;
}

void TestAmountBox::doubleClickSelectsTheWholeAmount()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, amount);

    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form);
    QTest::keyClicks(form->box(FeeField::net), typed);
    QLineEdit *brut = form->box(FeeField::brut);
    QCOMPARE(brut->text(), amount);
    // On the digits after the group separator, a word of their own.
    const QPoint digits(brut->width() - 20, brut->height() / 2);
    QTest::mouseDClick(brut, Qt::LeftButton, {}, digits);
    QCOMPARE(brut->selectedText(), amount);
}

void TestAmountBox::contextMenuShowsOnlyKeysThatWork_data()
{
    QTest::addColumn<QLocale>("locale");
    // The keys beside Undo, Redo, Cut, Copy, Paste, Delete and Select All.
    QTest::addColumn<QStringList>("keys");

    // An empty entry means the menu shows no key. Undo, Redo, Delete and Select All have none,
    // since the box refuses ctrl+z and its like; the others show the keys the box does accept.
    QTest::newRow("english") << english
                             << QStringList{QString(),      QString(),       u"Shift+Del"_qs,
                                            u"Ctrl+Ins"_qs, u"Shift+Ins"_qs, QString(),
                                            QString()};
    QTest::newRow("turkish, in qt's words")
        << turkish << QStringList{QString(),        QString(), u"Shift+Sil"_qs, u"Ctrl+Ekle"_qs,
                                  u"Shift+Ekle"_qs, QString(), QString()};
}

void TestAmountBox::contextMenuShowsOnlyKeysThatWork()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, keys);

    // Declared before the form, so the translator outlives it. A QTranslator takes itself off the
    // application when destroyed, so a check that fails early does not leave turkish words to
    // later tests.
    QTranslator translator;
    QVERIFY(platform::loadQtTranslations(translator, locale));
    QCoreApplication::installTranslator(&translator);
    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::kdv);
    QTest::keyClicks(box, u"1"_qs);
    // Sent to the window, not to the box: the window turns a right press into the context menu
    // event, which a mouse event delivered straight to the widget would not cause. The position is
    // therefore in the form's coordinates.
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, box->geometry().center());
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());

    QStringList labels;
    QStringList shown;
    const QAction *last = nullptr;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator()) {
            labels << action->text().section(u'\t', 0, 0);
            // The part after the tab. An action without one gives an empty string, which matches
            // the empty entries of the expected keys.
            shown << action->text().section(u'\t', 1);
            last = action;
        }
    }
    QVERIFY(last);
    // The form's own entry comes after Qt's. Its key is a real shortcut of the action, not part of
    // its text, so it is checked separately and then removed, leaving only Qt's entries for the
    // comparison.
    QCOMPARE(last->text(), u"Tabloyu kopyala"_qs);
    QCOMPARE(last->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    labels.removeLast();
    shown.removeLast();
    // Both lists are made under the same translator, so this holds in either language without the
    // words being written out here.
    QCOMPARE(labels, standardMenuLabels());
    QCOMPARE(shown, keys);
    // An open popup would take the mouse and keyboard events of the tests that follow.
    menu->close();
}

// An on-screen keyboard asks the focused box for its hints, as here, and
// shows digits and separators for a box that asks for formatted numbers.
void TestAmountBox::onScreenKeyboardsOfferDigits()
{
    const std::unique_ptr<Form1> form = shownForm(turkish);
    QVERIFY(form);
    for (const FeeField field : fee::kAllFields) {
        QLineEdit *box = form->box(field);
        box->setFocus();
        QInputMethodQueryEvent query(Qt::ImHints);
        QCoreApplication::sendEvent(box, &query);
        // The answer comes back as a QVariant holding a number. Only the bits that name an
        // exclusive kind of input are compared, so further hints on the box do no harm.
        const auto hints = static_cast<Qt::InputMethodHints>(query.value(Qt::ImHints).toInt());
        QVERIFY2((hints & Qt::ImhExclusiveInputMask) == Qt::ImhFormattedNumbersOnly,
                 fee::fieldName(field).data());
    }
}

void TestAmountBox::pasteIsCutOneCharacterPastTheLongestAmount_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("longest");

    // 415 is the length of -1e308 written out: 309 digits, 102 group separators between the 103
    // groups of three, a decimal separator with two decimals, and the minus sign.
    QTest::newRow("english") << english << 415;
    QTest::newRow("turkish") << turkish << 415;
    // Lengths count QChars, not UTF-8 bytes. The narrow no-break space takes three bytes but is
    // one QChar, so the limit is the same as in the other locales.
    QTest::newRow("french, grouping with a three-byte space") << french << 415;
}

// The longest amount the sheet writes fits and reads; a paste of more is cut
// one character past it, and what is left is no amount, although zeros
// alone would read as one.
void TestAmountBox::pasteIsCutOneCharacterPastTheLongestAmount()
{
    QFETCH(QLocale, locale);
    QFETCH(int, longest);

    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::net);
    box->setFocus();
    const QString amount =
        QString::fromStdString(fee::FormatAmount(-1e308, platform::numberSeparators(locale)));
    QCOMPARE(amount.size(), longest);
    pasteFromTheKeyboard(box, amount);
    QCOMPARE(box->text(), amount);
    QCOMPARE(box->accessibleDescription(), QString());
    // -1.25e308, as long as the longest amount.
    QCOMPARE(form->box(FeeField::brut)->text().size(), longest);

    box->selectAll();
    // 32767 is the length a QLineEdit allows by default, so these zeros would all go in if the box
    // did not set a lower limit.
    pasteFromTheKeyboard(box, QString(32767, u'0'));
    // The one extra character is what shows that something was cut: 416 characters are longer than
    // any amount the sheet writes, so the text is refused instead of being read as a shortened
    // amount.
    QCOMPARE(box->text(), QString(longest + 1, u'0'));
    QCOMPARE(box->accessibleDescription(), unreadable);
}

void TestAmountBox::undoReachesBackOnlySoFar_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Whether each paste goes over a selection made from the end back to the
    // start, the cursor then standing before the text.
    QTest::addColumn<bool>("backwards");

    const QString longest = QString::fromStdString(fee::FormatAmount(-1e308, {".", ","}));
    const QString other = QString::fromStdString(fee::FormatAmount(-1.5e308, {".", ","}));
    QTest::newRow("short amounts in turn, selected forwards") << u"12"_qs << u"345"_qs << false;
    QTest::newRow("the longest amounts in turn, selected backwards") << longest << other << true;
    QTest::newRow("pastes cut short in turn")
        << QString(32767, u'7') << QString(32767, u'8') << false;
}

// Each paste replaces the whole text, as a paste after Tab does, and is a
// step of the sheet's history. Undo takes back the last hundred, each to
// the text and the selection it replaced; the older ones are gone, and Redo
// goes forward again to the last.
void TestAmountBox::undoReachesBackOnlySoFar()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, backwards);
    constexpr int kSteps = 100;
    constexpr int pastes = kSteps + 3;

    const std::unique_ptr<Form1> form = shownForm(english);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::net);
    box->setFocus();
    QStringList shown = {QString()};
    for (int i = 0; i < pastes; ++i) {
        const auto size = static_cast<int>(box->text().size());
        box->setSelection(backwards ? size : 0, backwards ? -size : size);
        pasteFromTheKeyboard(box, i % 2 == 0 ? first : second);
        shown.append(box->text());
    }
    QCOMPARE(box->text(), (pastes % 2 == 1 ? first : second).left(box->maxLength()));
    QCOMPARE(box->cursorPosition(), box->text().size());

    const auto selectedAsBefore = [box, backwards](const QString &text) {
        return box->text() == text && box->selectedText() == text &&
               box->cursorPosition() == (backwards ? 0 : static_cast<int>(text.size()));
    };
    for (int undone = 1; undone <= kSteps; ++undone) {
        QCOMPARE(testing::undoFromBoxMenu(*form, box), std::optional<bool>(true));
        QVERIFY2(selectedAsBefore(shown[pastes - undone]), qPrintable(QString::number(undone)));
    }
    QCOMPARE(testing::undoFromBoxMenu(*form, box), std::optional<bool>(false));
    QVERIFY(selectedAsBefore(shown[pastes - kSteps]));

    for (int redone = 1; redone <= kSteps; ++redone) {
        QCOMPARE(testing::redoFromBoxMenu(*form, box), std::optional<bool>(true));
        QCOMPARE(box->text(), shown[pastes - kSteps + redone]);
        QCOMPARE(box->cursorPosition(), box->text().size());
    }
    QCOMPARE(testing::redoFromBoxMenu(*form, box), std::optional<bool>(false));
}

// The line edit's own history is emptied every few long pastes, by setting
// its text again; the cursor stays after what was pasted between two digits.
void TestAmountBox::boundLeavesTheCursorWhereThePasteLeftIt()
{
    const std::unique_ptr<Form1> form = shownForm(english);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::net);
    box->setFocus();
    QTest::keyClicks(box, u"19"_qs);
    box->setCursorPosition(1);
    pasteFromTheKeyboard(box, QString(400, u'7'));
    for (int i = 0; i < 6; ++i) {
        box->setSelection(1, 400);
        pasteFromTheKeyboard(box, QString(400, i % 2 == 0 ? u'8' : u'7'));
        QCOMPARE(box->text(), u'1' + QString(400, i % 2 == 0 ? u'8' : u'7') + u'9');
        QCOMPARE(box->cursorPosition(), 401);
        QVERIFY(!box->hasSelectedText());
    }
}

void TestAmountBox::pastedAmountsAreReadHoweverPasted_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Paste>("paste");
    QTest::addColumn<QString>("pasted");
    // What net shows after the paste, and brut derived from it; a text that
    // is no amount stays as it came (or as the box cut it), and brut keeps
    // the sheet of 1.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("brut");
    QTest::addColumn<bool>("reads");

    const auto read = [](const char *name, const QLocale &locale, Paste paste,
                         const QString &pasted, const QString &shown) {
        // Every row that reads stands for 1234.56, so brut is 1.25 times that, 1543.20, in the
        // separators of the row's locale.
        const QString brut = locale == turkish ? u"1.543,20"_qs : u"1,543.20"_qs;
        QTest::newRow(name) << locale << paste << pasted << shown << brut << true;
    };
    const auto refused = [](const char *name, const QLocale &locale, Paste paste,
                            const QString &pasted) {
        // What brut held before the paste: the test types 1 into net first, which derives 1.25,
        // and a refused text must not change it.
        const QString brut = locale == turkish ? u"1,25"_qs : u"1.25"_qs;
        // The box takes one character more than the longest amount.
        const QString shown = pasted.left(416);
        QTest::newRow(name) << locale << paste << pasted << shown << brut << false;
    };
    const QString amount = u"1.234,56"_qs;

    read("a spreadsheet cell with its line break, from the keyboard", turkish, Paste::keyboard,
         u"1.234,56\n"_qs, amount);
    read("a spreadsheet cell with a windows line break, from the menu", turkish, Paste::menu,
         u"1.234,56\r\n"_qs, amount);
    read("TL after the amount, from the menu", turkish, Paste::menu, u"1.234,56 TL"_qs, amount);
    read("the lira sign before it, with the middle button", turkish, Paste::middleButton,
         u"₺1.234,56"_qs, amount);
    read("TL before the amount, from the keyboard", turkish, Paste::keyboard, u"TL 1.234,56"_qs,
         amount);
    // The group separator in turkish is the full stop, so the blank in the pasted text is also
    // replaced, not only tolerated: the box shows "1.234,56".
    read("no-break spaces group the thousands, with the middle button", turkish,
         Paste::middleButton, u"1\u00a0234,56"_qs, amount);
    read("a narrow no-break space around and between, from the menu", turkish, Paste::menu,
         u"\u202f1\u202f234,56\u202f"_qs, amount);
    read("dollars in english, from the keyboard", english, Paste::keyboard, u"$1,234.56"_qs,
         u"1,234.56"_qs);
    read("the ISO code in english, with the middle button", english, Paste::middleButton,
         u"1,234.56 USD"_qs, u"1,234.56"_qs);
    read("a no-break space groups the thousands in english, from the menu", english, Paste::menu,
         u"1\u00a0234.56"_qs, u"1,234.56"_qs);
    read("TL in lower case, from the keyboard", turkish, Paste::keyboard, u"1.234,56 tl"_qs,
         amount);
    read("the ISO code in lower case, from the menu", turkish, Paste::menu, u"1.234,56 try"_qs,
         amount);
    read("plain blanks group the thousands, with the middle button", turkish, Paste::middleButton,
         u"1 234,56"_qs, amount);
    read("a plain blank groups the thousands in english, from the keyboard", english,
         Paste::keyboard, u"1 234.56"_qs, u"1,234.56"_qs);
    // A trailing line break is dropped, but one between two amounts is not: joining or choosing
    // one of them would put an amount in the sheet that was never copied.
    refused("two lines, from the menu", turkish, Paste::menu, u"1.234,56\n7,89"_qs);
    // A blank counts as grouping only before three digits. In "12 34,5" two follow, so the text is
    // not taken for 1234,5.
    refused("a plain blank before a group of two, from the keyboard", turkish, Paste::keyboard,
            u"12 34,5"_qs);
    refused("two amounts side by side, from the menu", turkish, Paste::menu, u"12,50 3,40"_qs);
    refused("words after the amount, from the keyboard", turkish, Paste::keyboard,
            u"1.234,56 elma"_qs);
    refused("another currency's code, with the middle button", english, Paste::middleButton,
            u"EUR 1,234.56"_qs);
    // The cut leaves a digit and blanks, which alone would read as an amount.
    refused("cut short after blanks, from the keyboard", english, Paste::keyboard,
            u"7"_qs + QString(415, u' ') + u"9"_qs);
    // The cut keeps the 8 characters of the first amount and 408 of line breaks, 204 empty rows.
    // The second amount is gone, so trimming would hide that the column held more than one.
    refused("a spreadsheet column with empty rows, cut short, from the menu", english, Paste::menu,
            u"1,234.56"_qs + u"\r\n"_qs.repeated(420) + u"9,999.99"_qs);
    refused("a turkish column with empty rows, cut short, from the keyboard", turkish,
            Paste::keyboard, u"1.234,56 TL"_qs + u"\r\n"_qs.repeated(420) + u"9.999,99 TL"_qs);
}

// The box shows what it read, so the mark, the sheet and the text agree.
void TestAmountBox::pastedAmountsAreReadHoweverPasted()
{
    QFETCH(QLocale, locale);
    QFETCH(Paste, paste);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, brut);
    QFETCH(bool, reads);
    // Skipped before the form is built, so a platform without the selection reports the row as
    // skipped instead of failing in pasteInto().
    if (paste == Paste::middleButton && !QGuiApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no primary selection for the middle button to paste");
    }

    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::net);
    QTest::keyClicks(box, u"1"_qs);
    box->selectAll();
    // A middle click inserts and does not replace the selection, so the 1 has to be removed first.
    // Clearing from code leaves the other boxes as they are, and the refused row still expects the
    // brut of 1.
    if (paste == Paste::middleButton) {
        box->clear();
    }
    QVERIFY(pasteInto(*form, box, paste, pasted));
    QCOMPARE(box->text(), shown);
    QCOMPARE(form->box(FeeField::brut)->text(), brut);
    // The two boxes carry different descriptions after a refusal: net says its text is no amount,
    // and brut says it is out of date.
    QCOMPARE(box->accessibleDescription(), reads ? QString() : unreadable);
    QCOMPARE(form->box(FeeField::brut)->accessibleDescription(),
             reads ? QString() : u"Güncel değil"_qs);
}

void TestAmountBox::cleanedPasteIsUndoneByTheMenu_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("cleaned");
    // The sheet of 5, which Undo gives back.
    QTest::addColumn<QString>("brut");

    QTest::newRow("dollars in english")
        << english << u"$1,234.56"_qs << u"1,234.56"_qs << u"6.25"_qs;
    QTest::newRow("lira in turkish")
        << turkish << u"1.234,56 TL\n"_qs << u"1.234,56"_qs << u"6,25"_qs;
}

// A paste the box cleans is one edit to the user: Undo from the box's menu
// gives back what the paste replaced, and the sheet that came from it.
void TestAmountBox::cleanedPasteIsUndoneByTheMenu()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pasted);
    QFETCH(QString, cleaned);
    QFETCH(QString, brut);

    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::net);
    QTest::keyClicks(box, u"5"_qs);
    QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
    QCOMPARE(box->selectedText(), u"5"_qs);
    pasteFromTheKeyboard(box, pasted);
    QCOMPARE(box->text(), cleaned);

    QCOMPARE(testing::undoFromBoxMenu(*form, box), std::optional<bool>(true));
    QCOMPARE(box->text(), u"5"_qs);
    QCOMPARE(form->box(FeeField::brut)->text(), brut);

    // A typed edit is undone as before.
    box->end(false);
    QTest::keyClicks(box, u"0"_qs);
    QCOMPARE(box->text(), u"50"_qs);
    QCOMPARE(testing::undoFromBoxMenu(*form, box), std::optional<bool>(true));
    QCOMPARE(box->text(), u"5"_qs);
    QCOMPARE(form->box(FeeField::brut)->text(), brut);
}

void TestAmountBox::aToolsEditIsTheUsersEdit_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<FeeField>("field");
    QTest::addColumn<ToolEdit>("edit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    // The seven boxes after the edit, made after 100 was typed into net.
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<bool>("reads");

    const auto edit = [](const char *name, const QLocale &locale, FeeField field, ToolEdit how,
                         int start, int end, const QString &text, const QStringList &sheet) {
        QTest::newRow(name) << locale << field << how << start << end << text << sheet << true;
    };
    edit("brut's text set", turkish, FeeField::brut, ToolEdit::setValue, 0, 0, u"999"_qs,
         {u"799,20"_qs, u"999"_qs, u"199,80"_qs, u"159,84"_qs, u"1.158,84"_qs, u"208,59"_qs,
          u"1.367,43"_qs});
    edit("brut's text set in english", english, FeeField::brut, ToolEdit::setValue, 0, 0, u"999"_qs,
         {u"799.20"_qs, u"999"_qs, u"199.80"_qs, u"159.84"_qs, u"1,158.84"_qs, u"208.59"_qs,
          u"1,367.43"_qs});
    edit("a digit inserted before net's", turkish, FeeField::net, ToolEdit::insert, 0, 0, u"5"_qs,
         {u"5100"_qs, u"6.375,00"_qs, u"1.275,00"_qs, u"1.020,00"_qs, u"7.395,00"_qs,
          u"1.331,10"_qs, u"8.726,10"_qs});
    edit(
        "the grand total's first digit deleted", turkish, FeeField::geneltoplam, ToolEdit::remove,
        0, 1, QString(),
        {u"41,55"_qs, u"51,94"_qs, u"10,39"_qs, u"8,31"_qs, u"60,25"_qs, u"10,85"_qs, u"71,10"_qs});
    edit("net's digits replaced", english, FeeField::net, ToolEdit::replace, 0, 3, u"200"_qs,
         {u"200"_qs, u"250.00"_qs, u"50.00"_qs, u"40.00"_qs, u"290.00"_qs, u"52.20"_qs,
          u"342.20"_qs});
    // Brought in from another program, it is cleaned as a paste is.
    edit("kdv set to a spreadsheet's cell", turkish, FeeField::kdv, ToolEdit::setValue, 0, 0,
         u" 1.234,56 TL\r\n"_qs,
         {u"4.730,12"_qs, u"5.912,65"_qs, u"1.182,53"_qs, u"946,02"_qs, u"6.858,67"_qs,
          u"1.234,56"_qs, u"8.093,23"_qs});
    // And cut at the box's length as a paste is, and then no amount.
    QStringList cut = testing::toStringList(testing::kSheetOfHundred);
    cut[0] = QString(416, u'7');
    QTest::newRow("net set to more than the box holds")
        << english << FeeField::net << ToolEdit::setValue << 0 << 0 << QString(32767, u'7') << cut
        << false;
    QStringList word = testing::toStringList(testing::kSheetOfHundred);
    word[0] = u"100"_qs;
    word[1] = u"12a"_qs;
    QTest::newRow("brut set to a word")
        << english << FeeField::brut << ToolEdit::setValue << 0 << 0 << u"12a"_qs << word << false;
}

// A dictation or voice-control tool writes into a box through the
// accessibility bus: its edit is the user's, derives the sheet as typing
// does and is one step that Undo takes back.
void TestAmountBox::aToolsEditIsTheUsersEdit()
{
    QFETCH(QLocale, locale);
    QFETCH(FeeField, field);
    QFETCH(ToolEdit, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QStringList, sheet);
    QFETCH(bool, reads);

    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form);
    QTest::keyClicks(form->box(FeeField::net), u"100"_qs);
    const QStringList before = texts(*form);

    QVERIFY(editAsATool(form->box(field), edit, start, end, text));
    QCOMPARE(texts(*form), sheet);
    for (const FeeField other : fee::kAllFields) {
        const QString description = form->box(other)->accessibleDescription();
        if (other == field) {
            QCOMPARE(description, reads ? QString() : unreadable);
        } else {
            QCOMPARE(description, reads ? QString() : u"Güncel değil"_qs);
        }
    }

    QCOMPARE(testing::undoFromBoxMenu(*form, form->box(field)), std::optional<bool>(true));
    QCOMPARE(texts(*form), before);
    QCOMPARE(form->box(field)->accessibleDescription(), QString());
}

void TestAmountBox::cutPasteIsNoAmountWhateverIsEditedInIt_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pasted");
    // Played into brut after the paste, the box still focused.
    QTest::addColumn<QTestEventList>("events");
    // Whether brut then reads and net is derived from it.
    QTest::addColumn<bool>("reads");

    const QString column = u"1,234.56"_qs + u"\r\n"_qs.repeated(420) + u"9,999.99"_qs;
    const QString blanks = u"5"_qs + QString(500, u' ');
    const QString grouped = u"7 500.00"_qs + u"\r\n"_qs.repeated(420) + u"12 345.67"_qs;
    const QString turkishColumn = u"1.234,56 TL"_qs + u"\r\n"_qs.repeated(420) + u"9.999,99 TL"_qs;
    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    QTestEventList deleteAtHome;
    deleteAtHome.addKeyClick(Qt::Key_Home);
    deleteAtHome.addKeyClick(Qt::Key_Delete);
    QTestEventList backspaceAndDigit;
    backspaceAndDigit.addKeyClick(Qt::Key_Backspace);
    backspaceAndDigit.addKeyClick(Qt::Key_Home);
    backspaceAndDigit.addKeyClick(Qt::Key_5);
    QTestEventList emptiedThenTyped;
    emptiedThenTyped.addKeyClick(Qt::Key_End);
    emptiedThenTyped.addKeyClick(Qt::Key_Home, Qt::ShiftModifier);
    emptiedThenTyped.addKeyClick(Qt::Key_Backspace);
    emptiedThenTyped.addKeyClick(Qt::Key_5);
    QTestEventList replacedWhole;
    replacedWhole.addKeyClick(Qt::Key_Home);
    replacedWhole.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
    replacedWhole.addKeyClick(Qt::Key_5);

    QTest::newRow("a spreadsheet column, then a backspace")
        << english << column << backspace << false;
    QTest::newRow("a digit and blanks, then a backspace")
        << english << blanks << backspace << false;
    QTest::newRow("blank-grouped amounts, then a delete at the start")
        << english << grouped << deleteAtHome << false;
    QTest::newRow("a turkish column, then a backspace")
        << turkish << turkishColumn << backspace << false;
    QTest::newRow("a digit and blanks, then a backspace and a digit typed before them")
        << english << blanks << backspaceAndDigit << false;
    QTest::newRow("emptied, then typed") << english << column << emptiedThenTyped << true;
    QTest::newRow("replaced whole by a digit") << turkish << turkishColumn << replacedWhole << true;
}

// What a cut paste leaves says nothing of what was meant, and an edit that
// shortens it does not make it say more.
void TestAmountBox::cutPasteIsNoAmountWhateverIsEditedInIt()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pasted);
    QFETCH(QTestEventList, events);
    QFETCH(bool, reads);

    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form);
    QLineEdit *net = form->box(FeeField::net);
    QTest::keyClicks(net, u"1"_qs);
    const QString sheetOfOne = net->text();
    QLineEdit *brut = form->box(FeeField::brut);
    brut->setFocus();
    brut->selectAll();
    pasteFromTheKeyboard(brut, pasted);
    QCOMPARE(brut->text(), pasted.left(416));
    QCOMPARE(brut->accessibleDescription(), unreadable);

    events.simulate(brut);
    QVERIFY(brut->text() != pasted.left(416));
    if (reads) {
        QCOMPARE(brut->text(), u"5"_qs);
        QCOMPARE(brut->accessibleDescription(), QString());
        QCOMPARE(net->text(), locale == turkish ? u"4,00"_qs : u"4.00"_qs);
        QCOMPARE(net->accessibleDescription(), QString());
    } else {
        QCOMPARE(brut->accessibleDescription(), unreadable);
        QCOMPARE(net->text(), sheetOfOne);
        QCOMPARE(net->accessibleDescription(), u"Güncel değil"_qs);
    }
}

void TestAmountBox::aLaterEditIsReadAsItStands_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("reads");

    QTestEventList twoBackspaces;
    twoBackspaces.addKeyClick(Qt::Key_Backspace);
    twoBackspaces.addKeyClick(Qt::Key_Backspace);
    QTestEventList andTheSign = twoBackspaces;
    andTheSign.addKeyClick(Qt::Key_Home);
    andTheSign.addKeyClick(Qt::Key_Delete);

    QTest::newRow("the second number taken away, the sign left")
        << u"₺12,50 3"_qs << twoBackspaces << u"₺12,50"_qs << false;
    QTest::newRow("and then the sign") << u"₺12,50 3"_qs << andTheSign << u"12,50"_qs << true;
}

// A paste that is no amount is left as it came; what the user then makes
// of it by keys is the user's text, not a paste to read again.
void TestAmountBox::aLaterEditIsReadAsItStands()
{
    QFETCH(QString, pasted);
    QFETCH(QTestEventList, events);
    QFETCH(QString, shown);
    QFETCH(bool, reads);

    const std::unique_ptr<Form1> form = shownForm(turkish);
    QVERIFY(form);
    QLineEdit *box = form->box(FeeField::net);
    box->setFocus();
    pasteFromTheKeyboard(box, pasted);
    QCOMPARE(box->text(), pasted);
    QCOMPARE(box->accessibleDescription(), unreadable);

    events.simulate(box);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->accessibleDescription(), reads ? QString() : unreadable);
    QCOMPARE(form->box(FeeField::brut)->text(), reads ? u"15,63"_qs : QString());
}

QTEST_MAIN(TestAmountBox)
#include "tst_amountbox.moc"
