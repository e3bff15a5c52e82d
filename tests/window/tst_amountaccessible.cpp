// An amount box as assistive technology reads and edits it, through the
// interfaces a screen reader's bridge calls, on the real window: the text,
// its one attribute run, its boundaries, the caret and the selection, the
// characters' rectangles, the value and the state, and a tool's edits. Any
// client on the accessibility bus may call in, so every offset is also tried
// at its extremes (INT_MIN, INT_MAX, -1, -2, the length and one past it);
// the sanitizer build runs these rows too.

#include "window/AmountAccessible.h"
#include "window/Form1.h"

#include "ShownForm.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include <climits>
#include <memory>

using fee::FeeField;
using window::Form1;

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale turkish(QLocale::Turkish, QLocale::Turkey);

// The Net box's accessible object on a shown window (English unless said),
// holding `text` with the caret at `caret`.
struct Fixture
{
    explicit Fixture(const QLocale &locale = english) : form(testing::shownForm(locale)) {}

    std::unique_ptr<Form1> form;
    QLineEdit *box = form ? form->box(FeeField::net) : nullptr;
    QAccessibleInterface *object = box ? QAccessible::queryAccessibleInterface(box) : nullptr;

    bool holds(const QString &text, int caret)
    {
        if (object == nullptr || object->textInterface() == nullptr ||
            object->editableTextInterface() == nullptr) {
            return false;
        }
        box->setText(text);
        box->setCursorPosition(caret);
        // The line edit places its text as it paints it.
        box->repaint();
        return true;
    }
    QAccessibleTextInterface *text() const { return object->textInterface(); }
    QAccessibleEditableTextInterface *editable() const { return object->editableTextInterface(); }
};

} // namespace

class TestAmountAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsARange_data();
    void readsARange();
    void oneRunCoversTheText_data();
    void oneRunCoversTheText();
    void anAmountIsOneWordSentenceAndLine_data();
    void anAmountIsOneWordSentenceAndLine();
    void readsCharactersAroundAnOffset_data();
    void readsCharactersAroundAnOffset();
    void movesTheCaretWithinTheText_data();
    void movesTheCaretWithinTheText();
    void selectsWithinTheText_data();
    void selectsWithinTheText();
    void reportsTheUsersSelection_data();
    void reportsTheUsersSelection();
    void charactersLieWhereTheyAreDrawn_data();
    void charactersLieWhereTheyAreDrawn();
    void editsWithinTheText_data();
    void editsWithinTheText();
    void valueAndStateFollowTheBox();
    void anAmountBelowOneHasItsZero_data();
    void anAmountBelowOneHasItsZero();
    void offsetsCountTheAddedZero();
    void theAddedZeroTakesNoRoom();
    void editsAroundTheAddedZero_data();
    void editsAroundTheAddedZero();
    void theTextIsInTheDesktopsLanguage();
    void aTextThatIsNoAmountIsAnInvalidEntry();
};

void TestAmountAccessible::readsARange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("read");

    QTest::newRow("INT_MIN to INT_MAX") << INT_MIN << INT_MAX << u"1234"_qs;
    QTest::newRow("0 to -1, the end") << 0 << -1 << u"1234"_qs;
    QTest::newRow("-2 to 2") << -2 << 2 << u"12"_qs;
    QTest::newRow("2 to INT_MIN") << 2 << INT_MIN << QString();
    QTest::newRow("3 to the length") << 3 << 4 << u"4"_qs;
    QTest::newRow("the length to one past it") << 4 << 5 << QString();
    QTest::newRow("INT_MAX to INT_MAX") << INT_MAX << INT_MAX << QString();
    QTest::newRow("INT_MAX to INT_MIN") << INT_MAX << INT_MIN << QString();
}

void TestAmountAccessible::readsARange()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, read);

    Fixture fixture;
    QVERIFY(fixture.holds(u"1234"_qs, 4));
    QCOMPARE(fixture.text()->characterCount(), 4);
    QCOMPARE(fixture.text()->text(start, end), read);
}

void TestAmountAccessible::oneRunCoversTheText_data()
{
    QTest::addColumn<int>("offset");

    for (const int offset : {INT_MIN, -2, -1, 0, 3, 7, 8, 9, INT_MAX}) {
        QTest::addRow("at %d", offset) << offset;
    }
}

// A screen reader joins the runs from offset 0 on, each from where the last
// one ended, and says the line it has joined.
void TestAmountAccessible::oneRunCoversTheText()
{
    QFETCH(int, offset);

    Fixture fixture;
    QVERIFY(fixture.holds(u"1,543.13"_qs, 3));
    int start = -3;
    int end = -3;
    QCOMPARE(fixture.text()->attributes(offset, &start, &end), u"language:en;"_qs);
    QCOMPARE(start, 0);
    QCOMPARE(end, 8);
}

void TestAmountAccessible::anAmountIsOneWordSentenceAndLine_data()
{
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");

    const std::pair<QAccessible::TextBoundaryType, const char *> boundaries[] = {
        {QAccessible::WordBoundary, "word"},      {QAccessible::SentenceBoundary, "sentence"},
        {QAccessible::LineBoundary, "line"},      {QAccessible::ParagraphBoundary, "paragraph"},
        {QAccessible::NoBoundary, "no boundary"},
    };
    for (const auto &[boundary, name] : boundaries) {
        // -2 is the caret, which after typing stands at the end.
        for (const int offset : {-2, -1, 0, 8, 9, INT_MIN, INT_MAX}) {
            QTest::addRow("%s at %d", name, offset) << boundary << offset;
        }
    }
}

// The toolkit's own search for a word or a sentence never ends at the end of
// the text: a row that regresses hangs until the test's time runs out.
void TestAmountAccessible::anAmountIsOneWordSentenceAndLine()
{
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);

    Fixture fixture;
    QVERIFY(fixture.holds(u"1,543.13"_qs, 8));
    int start = -3;
    int end = -3;
    QCOMPARE(fixture.text()->textAtOffset(offset, boundary, &start, &end), u"1,543.13"_qs);
    QCOMPARE(start, 0);
    QCOMPARE(end, 8);
    QCOMPARE(fixture.text()->textBeforeOffset(offset, boundary, &start, &end), QString());
    QCOMPARE(fixture.text()->textAfterOffset(offset, boundary, &start, &end), QString());
}

void TestAmountAccessible::readsCharactersAroundAnOffset_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("at");
    QTest::addColumn<int>("atStart");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("-2 is the caret") << 1 << -2 << u"2"_qs << 1 << u"1"_qs << u"3"_qs;
    QTest::newRow("-2 with the caret at the end")
        << 4 << -2 << QString() << 4 << u"4"_qs << QString();
    QTest::newRow("-1 is the end") << 1 << -1 << QString() << 4 << u"4"_qs << QString();
    QTest::newRow("the first") << 4 << 0 << u"1"_qs << 0 << QString() << u"2"_qs;
    QTest::newRow("the last") << 0 << 3 << u"4"_qs << 3 << u"3"_qs << QString();
    QTest::newRow("one past the end") << 0 << 5 << QString() << 4 << u"4"_qs << QString();
    QTest::newRow("INT_MIN") << 2 << INT_MIN << QString() << 0 << QString() << u"2"_qs;
    QTest::newRow("INT_MAX") << 2 << INT_MAX << QString() << 4 << u"4"_qs << QString();
}

void TestAmountAccessible::readsCharactersAroundAnOffset()
{
    QFETCH(int, caret);
    QFETCH(int, offset);
    QFETCH(QString, at);
    QFETCH(int, atStart);
    QFETCH(QString, before);
    QFETCH(QString, after);

    Fixture fixture;
    QVERIFY(fixture.holds(u"1234"_qs, caret));
    int start = -3;
    int end = -3;
    QCOMPARE(fixture.text()->textAtOffset(offset, QAccessible::CharBoundary, &start, &end), at);
    QCOMPARE(start, atStart);
    QCOMPARE(end, atStart + at.size());
    QCOMPARE(fixture.text()->textBeforeOffset(offset, QAccessible::CharBoundary, &start, &end),
             before);
    QCOMPARE(end - start, before.size());
    QCOMPARE(fixture.text()->textAfterOffset(offset, QAccessible::CharBoundary, &start, &end),
             after);
    QCOMPARE(end - start, after.size());
    QCOMPARE(fixture.text()->text(start, end), after);
}

void TestAmountAccessible::movesTheCaretWithinTheText_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("caret");

    QTest::newRow("within") << 2 << 2;
    QTest::newRow("at the end") << 4 << 4;
    QTest::newRow("one past the end") << 5 << 4;
    QTest::newRow("INT_MAX") << INT_MAX << 4;
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("INT_MIN") << INT_MIN << 0;
}

void TestAmountAccessible::movesTheCaretWithinTheText()
{
    QFETCH(int, position);
    QFETCH(int, caret);

    Fixture fixture;
    QVERIFY(fixture.holds(u"1234"_qs, 1));
    fixture.text()->setCursorPosition(position);
    QCOMPARE(fixture.text()->cursorPosition(), caret);
    QCOMPARE(fixture.box->cursorPosition(), caret);
}

void TestAmountAccessible::selectsWithinTheText_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("selectedStart");
    QTest::addColumn<int>("selectedEnd");
    QTest::addColumn<QString>("afterBackspace");

    // A reversed range selects nothing and leaves the caret at its start.
    QTest::newRow("0 to 1, then INT_MIN") << 1 << INT_MIN << false << 1 << 1 << u"234"_qs;
    QTest::newRow("0 to 2, then INT_MIN") << 2 << INT_MIN << false << 2 << 2 << u"134"_qs;
    QTest::newRow("added 2 to INT_MIN") << 2 << INT_MIN << true << 2 << 2 << u"134"_qs;
    QTest::newRow("INT_MIN to INT_MAX") << INT_MIN << INT_MAX << false << 0 << 4 << QString();
    QTest::newRow("added INT_MIN to INT_MAX") << INT_MIN << INT_MAX << true << 0 << 4 << QString();
    QTest::newRow("1 to -1, the end") << 1 << -1 << false << 1 << 4 << u"1"_qs;
    QTest::newRow("-2 to 2") << -2 << 2 << false << 0 << 2 << u"34"_qs;
    QTest::newRow("3 to one past the end") << 3 << 5 << false << 3 << 4 << u"123"_qs;
    QTest::newRow("INT_MAX to INT_MAX") << INT_MAX << INT_MAX << false << 4 << 4 << u"123"_qs;
}

// The line edit takes a start and a length: a caret put at INT_MIN by a
// reversed range crashed it at the next Backspace.
void TestAmountAccessible::selectsWithinTheText()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, added);
    QFETCH(int, selectedStart);
    QFETCH(int, selectedEnd);
    QFETCH(QString, afterBackspace);

    Fixture fixture;
    QVERIFY(fixture.holds(u"1234"_qs, 0));
    if (added) {
        fixture.text()->addSelection(start, end);
    } else {
        fixture.text()->setSelection(0, start, end);
    }
    const bool selects = selectedStart != selectedEnd;
    QCOMPARE(fixture.text()->selectionCount(), selects ? 1 : 0);
    QCOMPARE(fixture.box->hasSelectedText(), selects);
    int from = -3;
    int to = -3;
    fixture.text()->selection(0, &from, &to);
    QCOMPARE(from, selects ? selectedStart : 0);
    QCOMPARE(to, selects ? selectedEnd : 0);
    QVERIFY(fixture.box->cursorPosition() >= 0 && fixture.box->cursorPosition() <= 4);
    QCOMPARE(fixture.text()->cursorPosition(),
             selects ? fixture.box->cursorPosition() : selectedEnd);

    QTest::keyClick(fixture.box, Qt::Key_Backspace);
    QCOMPARE(fixture.box->text(), afterBackspace);
}

void TestAmountAccessible::reportsTheUsersSelection_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("Shift+Left from the end") << 8 << Qt::Key_Left << 6 << 8;
    QTest::newRow("Shift+Right from 2") << 2 << Qt::Key_Right << 2 << 4;
    QTest::newRow("Shift+Home from 5") << 5 << Qt::Key_Home << 0 << 5;
}

// However the user selected, the start comes first, and the caret stands
// at the end the selection was made towards.
void TestAmountAccessible::reportsTheUsersSelection()
{
    QFETCH(int, caret);
    QFETCH(Qt::Key, key);
    QFETCH(int, start);
    QFETCH(int, end);

    Fixture fixture;
    QVERIFY(fixture.holds(u"1,543.13"_qs, caret));
    QTest::keyClick(fixture.box, key, Qt::ShiftModifier);
    if (key != Qt::Key_Home) {
        QTest::keyClick(fixture.box, key, Qt::ShiftModifier);
    }
    QCOMPARE(fixture.text()->selectionCount(), 1);
    int from = -3;
    int to = -3;
    fixture.text()->selection(0, &from, &to);
    QCOMPARE(from, start);
    QCOMPARE(to, end);
    QCOMPARE(fixture.text()->cursorPosition(), key == Qt::Key_Right ? end : start);
    fixture.text()->selection(1, &from, &to);
    QCOMPARE(from, 0);
    QCOMPARE(to, 0);
    fixture.text()->removeSelection(0);
    QCOMPARE(fixture.text()->selectionCount(), 0);
    QVERIFY(!fixture.box->hasSelectedText());
}

void TestAmountAccessible::charactersLieWhereTheyAreDrawn_data()
{
    QTest::addColumn<int>("caret");

    QTest::newRow("caret at the start") << 0;
    QTest::newRow("caret in the middle") << 4;
    QTest::newRow("caret at the end") << 8;
}

// A point in the first third of a digit lies before it, in its last third
// after it, as the line edit places its caret for a click there; each
// character ends where the next one starts; wherever the caret is, the
// rectangles are the same. No character lies outside the text.
void TestAmountAccessible::charactersLieWhereTheyAreDrawn()
{
    QFETCH(int, caret);

    Fixture fixture;
    const QString amount = u"1,543.13"_qs;
    QVERIFY(fixture.holds(amount, caret));
    const QRect boxOnScreen(fixture.box->mapToGlobal(QPoint(0, 0)), fixture.box->size());
    const QFontMetrics metrics(fixture.box->font());
    int right = fixture.text()->characterRect(0).left();
    for (int offset = 0; offset < amount.size(); ++offset) {
        const QRect character = fixture.text()->characterRect(offset);
        QVERIFY2(boxOnScreen.contains(character), qPrintable(QString::number(offset)));
        QCOMPARE(character.left(), right);
        QVERIFY(character.width() > 0);
        QVERIFY(character.height() > 0);
        right = character.left() + character.width();
        // A separator is too narrow to have thirds.
        if (amount.at(offset).isDigit()) {
            const int y = character.center().y();
            const int third = character.width() / 3;
            QCOMPARE(fixture.text()->offsetAtPoint({character.left() + third, y}), offset);
            QCOMPARE(fixture.text()->offsetAtPoint({right - third, y}), offset + 1);
        }
    }
    QCOMPARE(right - fixture.text()->characterRect(0).left(), metrics.horizontalAdvance(amount));
    for (const int outside : {INT_MIN, -2, -1, 8, 9, INT_MAX}) {
        QCOMPARE(fixture.text()->characterRect(outside), QRect());
    }
    QCOMPARE(fixture.text()->offsetAtPoint(boxOnScreen.topLeft() - QPoint(5, 5)), -1);
}

void TestAmountAccessible::editsWithinTheText_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("result");

    QTest::newRow("delete INT_MIN to INT_MAX")
        << u"delete"_qs << INT_MIN << INT_MAX << QString() << QString();
    QTest::newRow("delete -2 to 0") << u"delete"_qs << -2 << 0 << QString() << u"1234"_qs;
    QTest::newRow("delete 4 to INT_MIN") << u"delete"_qs << 4 << INT_MIN << QString() << u"1234"_qs;
    QTest::newRow("delete -3 to 2") << u"delete"_qs << -3 << 2 << QString() << u"34"_qs;
    QTest::newRow("delete 1 to -1, the end") << u"delete"_qs << 1 << -1 << QString() << u"1"_qs;
    QTest::newRow("delete 2 to one past the end")
        << u"delete"_qs << 2 << 5 << QString() << u"12"_qs;
    QTest::newRow("delete 1 to 3") << u"delete"_qs << 1 << 3 << QString() << u"14"_qs;
    QTest::newRow("insert at INT_MAX") << u"insert"_qs << INT_MAX << 0 << u"9"_qs << u"12349"_qs;
    QTest::newRow("insert at 16") << u"insert"_qs << 16 << 0 << u"9"_qs << u"12349"_qs;
    QTest::newRow("insert at one past the end") << u"insert"_qs << 5 << 0 << u"9"_qs << u"12349"_qs;
    QTest::newRow("insert at INT_MIN") << u"insert"_qs << INT_MIN << 0 << u"9"_qs << u"91234"_qs;
    QTest::newRow("insert at -1") << u"insert"_qs << -1 << 0 << u"9"_qs << u"91234"_qs;
    QTest::newRow("insert at 2") << u"insert"_qs << 2 << 0 << u"9"_qs << u"12934"_qs;
    QTest::newRow("insert up to a nul")
        << u"insert"_qs << 2 << 0 << u"9\u00005,5"_qs << u"12934"_qs;
    QTest::newRow("insert up to a line break")
        << u"insert"_qs << 2 << 0 << u"9\n000"_qs << u"12934"_qs;
    QTest::newRow("insert up to a control character")
        << u"insert"_qs << 0 << 0 << u"5\u0001D/org/a11y"_qs << u"51234"_qs;
    QTest::newRow("insert nothing but a nul")
        << u"insert"_qs << 2 << 0 << u"\u0000"_qs << u"1234"_qs;
    QTest::newRow("replace 1 to 3") << u"replace"_qs << 1 << 3 << u"00"_qs << u"1004"_qs;
    QTest::newRow("replace INT_MIN to INT_MAX")
        << u"replace"_qs << INT_MIN << INT_MAX << u"5"_qs << u"5"_qs;
    QTest::newRow("replace 3 to INT_MIN")
        << u"replace"_qs << 3 << INT_MIN << u"5"_qs << u"12354"_qs;
    QTest::newRow("replace up to a nul") << u"replace"_qs << 0 << -1 << u"7\u00001"_qs << u"7"_qs;
    QTest::newRow("set the value") << u"value"_qs << 0 << 0 << u"1.5"_qs << u"1.5"_qs;
    QTest::newRow("set the value up to a nul")
        << u"value"_qs << 0 << 0 << u"8\u00009"_qs << u"8"_qs;
}

void TestAmountAccessible::editsWithinTheText()
{
    QFETCH(QString, call);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, inserted);
    QFETCH(QString, result);

    Fixture fixture;
    QVERIFY(fixture.holds(u"1234"_qs, 4));
    if (call == u"delete") {
        fixture.editable()->deleteText(start, end);
    } else if (call == u"insert") {
        fixture.editable()->insertText(start, inserted);
    } else if (call == u"replace") {
        fixture.editable()->replaceText(start, end, inserted);
    } else {
        fixture.object->setText(QAccessible::Value, inserted);
    }
    QCOMPARE(fixture.box->text(), result);
    QCOMPARE(fixture.text()->text(0, -1), result);
}

// The value is the text, but an empty box has none; the box is editable
// unless it is read-only, and its text can be selected either way.
void TestAmountAccessible::valueAndStateFollowTheBox()
{
    Fixture fixture;
    QVERIFY(fixture.holds(u"1,250.00"_qs, 0));
    QCOMPARE(fixture.object->role(), QAccessible::EditableText);
    QCOMPARE(fixture.object->text(QAccessible::Name), u"Net"_qs);
    QCOMPARE(fixture.object->text(QAccessible::Value), u"1,250.00"_qs);
    QAccessible::State state = fixture.object->state();
    QVERIFY(state.editable);
    QVERIFY(!state.readOnly);
    QVERIFY(state.selectableText);
    QVERIFY(state.focusable);

    fixture.box->setReadOnly(true);
    state = fixture.object->state();
    QVERIFY(!state.editable);
    QVERIFY(state.readOnly);
    QVERIFY(state.selectableText);

    fixture.box->setText(QString());
    QCOMPARE(fixture.object->text(QAccessible::Value), QString());

    // An insert much longer than any amount is cut to what the box holds.
    fixture.box->setReadOnly(false);
    fixture.editable()->insertText(0, QString(1 << 20, u'7'));
    QCOMPARE(fixture.box->text(), QString(fixture.box->maxLength(), u'7'));
}

void TestAmountAccessible::anAmountBelowOneHasItsZero_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("turkish ,80") << turkish << u",80"_qs << u"0,80"_qs;
    QTest::newRow("english .80") << english << u".80"_qs << u"0.80"_qs;
    QTest::newRow("turkish -,50") << turkish << u"-,50"_qs << u"-0,50"_qs;
    QTest::newRow("english -.50") << english << u"-.50"_qs << u"-0.50"_qs;
    QTest::newRow("english .00") << english << u".00"_qs << u"0.00"_qs;
    QTest::newRow("the separator being typed") << turkish << u","_qs << u"0,"_qs;
    QTest::newRow("turkish 1,25") << turkish << u"1,25"_qs << u"1,25"_qs;
    QTest::newRow("turkish 0,80 as typed") << turkish << u"0,80"_qs << u"0,80"_qs;
    QTest::newRow("turkish .800, a group separator first") << turkish << u".800"_qs << u".800"_qs;
    QTest::newRow("english ,80, a group separator first") << english << u",80"_qs << u",80"_qs;
    QTest::newRow("a minus alone") << english << u"-"_qs << u"-"_qs;
}

// Said as the amount it is: ",80" is read "sekiz sıfır", eighty times too
// much, and ".80" "dot eight zero".
void TestAmountAccessible::anAmountBelowOneHasItsZero()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);

    Fixture fixture(locale);
    QVERIFY(fixture.holds(shown, 0));
    QCOMPARE(fixture.box->text(), shown);
    QCOMPARE(fixture.text()->text(0, -1), spoken);
    QCOMPARE(fixture.text()->characterCount(), spoken.size());
    QCOMPARE(fixture.object->text(QAccessible::Value), spoken);
    int start = -3;
    int end = -3;
    QCOMPARE(fixture.text()->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), spoken);
    fixture.text()->attributes(0, &start, &end);
    QCOMPARE(end, spoken.size());
    QString characters;
    for (int offset = 0; offset < spoken.size(); ++offset) {
        characters += fixture.text()->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
    }
    QCOMPARE(characters, spoken);
}

// "0,80" to a tool, ",80" in the box: the caret and the selection stand at
// the same characters in both.
void TestAmountAccessible::offsetsCountTheAddedZero()
{
    Fixture fixture(turkish);
    QVERIFY(fixture.holds(u",80"_qs, 0));
    QAccessibleTextInterface *text = fixture.text();
    const int shownToSpoken[][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}};
    for (const auto &[shown, spoken] : shownToSpoken) {
        fixture.box->setCursorPosition(shown);
        QCOMPARE(text->cursorPosition(), spoken);
        text->setCursorPosition(spoken);
        QCOMPARE(fixture.box->cursorPosition(), shown);
    }
    // Between the zero and the separator is before the separator.
    text->setCursorPosition(1);
    QCOMPARE(fixture.box->cursorPosition(), 0);
    int start = -3;
    int end = -3;
    QCOMPARE(text->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), u"0"_qs);

    fixture.box->setSelection(1, 2);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), u"80"_qs);
    QCOMPARE(start, 2);
    QCOMPARE(end, 4);
    fixture.box->selectAll();
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 4);

    text->setSelection(0, 1, 3);
    QCOMPARE(fixture.box->selectedText(), u",8"_qs);
    text->setSelection(0, 0, 4);
    QCOMPARE(fixture.box->selectedText(), u",80"_qs);
    // The zero alone is nothing of the box's to select.
    text->setSelection(0, 0, 1);
    QCOMPARE(text->selectionCount(), 0);
}

// The zero is drawn nowhere: it takes no room, where the separator begins;
// the characters after it lie where the box draws them.
void TestAmountAccessible::theAddedZeroTakesNoRoom()
{
    Fixture fixture(turkish);
    QVERIFY(fixture.holds(u",80"_qs, 3));
    QAccessibleTextInterface *text = fixture.text();
    const QRect zero = text->characterRect(0);
    const QRect separator = text->characterRect(1);
    QCOMPARE(zero.width(), 0);
    QCOMPARE(zero.left(), separator.left());
    QCOMPARE(zero.top(), separator.top());
    QVERIFY(separator.width() > 0);
    const QRect eight = text->characterRect(2);
    const QRect last = text->characterRect(3);
    QCOMPARE(eight.left(), separator.left() + separator.width());
    QCOMPARE(last.left(), eight.left() + eight.width());
    QCOMPARE(last.left() + last.width() - separator.left(),
             QFontMetrics(fixture.box->font()).horizontalAdvance(u",80"_qs));
    const int y = eight.center().y();
    QCOMPARE(text->offsetAtPoint({eight.left() + eight.width() / 3, y}), 2);
    QCOMPARE(text->offsetAtPoint({last.left() + last.width() - last.width() / 3, y}), 4);
    QCOMPARE(text->characterRect(4), QRect());
}

void TestAmountAccessible::editsAroundTheAddedZero_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("result");

    QTest::newRow("delete the zero") << u"delete"_qs << 0 << 1 << QString() << u",80"_qs;
    QTest::newRow("delete the zero and the separator")
        << u"delete"_qs << 0 << 2 << QString() << u"80"_qs;
    QTest::newRow("delete the last") << u"delete"_qs << 3 << 4 << QString() << u",8"_qs;
    QTest::newRow("delete 2 to -1") << u"delete"_qs << 2 << -1 << QString() << u","_qs;
    QTest::newRow("insert at the end") << u"insert"_qs << 4 << 0 << u"5"_qs << u",805"_qs;
    QTest::newRow("insert after the zero") << u"insert"_qs << 1 << 0 << u"5"_qs << u"5,80"_qs;
    QTest::newRow("insert after the separator") << u"insert"_qs << 2 << 0 << u"5"_qs << u",580"_qs;
    QTest::newRow("replace the whole") << u"replace"_qs << 0 << 4 << u"1"_qs << u"1"_qs;
    QTest::newRow("replace the digits") << u"replace"_qs << 2 << 4 << u"25"_qs << u",25"_qs;
}

void TestAmountAccessible::editsAroundTheAddedZero()
{
    QFETCH(QString, call);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, inserted);
    QFETCH(QString, result);

    Fixture fixture(turkish);
    QVERIFY(fixture.holds(u",80"_qs, 3));
    if (call == u"delete") {
        fixture.editable()->deleteText(start, end);
    } else if (call == u"insert") {
        fixture.editable()->insertText(start, inserted);
    } else {
        fixture.editable()->replaceText(start, end, inserted);
    }
    QCOMPARE(fixture.box->text(), result);
}

// The box's name is Turkish, but its amount is written in the desktop's
// format, and a Turkish voice would read "1,250.00" as another number.
void TestAmountAccessible::theTextIsInTheDesktopsLanguage()
{
    Fixture fixture(turkish);
    QVERIFY(fixture.holds(u"1.250,00"_qs, 0));
    int start = -3;
    int end = -3;
    QCOMPARE(fixture.text()->attributes(3, &start, &end), u"language:tr;"_qs);
}

// An amount box tells the bus an invalid entry (installBusFilter) by what
// its object says of it.
void TestAmountAccessible::aTextThatIsNoAmountIsAnInvalidEntry()
{
    Fixture fixture;
    QVERIFY(fixture.holds(QString(), 0));
    const auto *amount = dynamic_cast<window::AmountAccessible *>(fixture.object);
    QVERIFY(amount);
    QVERIFY(!amount->holdsInvalidEntry());
    QTest::keyClicks(fixture.box, u"12.5"_qs);
    QVERIFY(!amount->holdsInvalidEntry());
    QTest::keyClicks(fixture.box, u"."_qs);
    QVERIFY(amount->holdsInvalidEntry());
    QTest::keyClick(fixture.box, Qt::Key_Backspace);
    QVERIFY(!amount->holdsInvalidEntry());
    fixture.box->setText(u"1.2.3"_qs);
    QVERIFY(amount->holdsInvalidEntry());
    fixture.box->setText(QString());
    QVERIFY(!amount->holdsInvalidEntry());
}

QTEST_MAIN(TestAmountAccessible)
#include "tst_amountaccessible.moc"
