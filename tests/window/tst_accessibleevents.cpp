/*
 * Checks which accessibility events the program lets through when a box is typed into, erased,
 * pasted into or edited by a tool. A counting handler sits where the platform's would, below the
 * program's own, and keeps tallies per object that the tests share. Most tests bring a shown
 * window into a known state, clear the tallies, perform one action and then compare counts. The
 * derived boxes are expected to change silently, while their changed descriptions and the notice
 * for unreadable text must still be reported.
 */
#include "window/Accessibility.h"
#include "window/Form1.h"
#include "window/UnreadableNotice.h"

#include "ShownForm.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <map>
#include <memory>
#include <utility>

using fee::FeeField;
using window::Form1;

// The data rows below carry a FeeField column. The macro has to stand at global scope, ahead of
// the first use of the type as a column.
Q_DECLARE_METATYPE(fee::FeeField)

namespace {

// The row names in aKeyTellsOnlyItsOwnBox_data are matched to this array by index, so the two
// orders must change together.
constexpr std::array kFields{FeeField::net,        FeeField::brut,   FeeField::stopaj,
                             FeeField::ajans,      FeeField::toplam, FeeField::kdv,
                             FeeField::geneltoplam};

// Covers content, caret, selection and value alike, so a box that stays silent in one way but
// speaks in another still shows up in the tally.
bool isTextEvent(QAccessible::Event type)
{
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated || type == QAccessible::TextCaretMoved ||
           type == QAccessible::TextSelectionChanged || type == QAccessible::ValueChanged;
}

// Stands where the platform's bridge stands: the program's handler is
// installed after it, so what it counts is what the bridge would send.
struct Bridge
{
    // Static because the toolkit takes a plain function as its handler, with no object to carry
    // state. Reading an absent key with [] yields 0, so a box that was never told of compares
    // equal to 0 without being entered first.
    static inline std::map<const QObject *, int> texts;
    static inline std::map<const QObject *, int> descriptions;
    static inline std::map<const QObject *, int> shown;

    // Counts the event and passes it to no other handler; event types outside the three groups are
    // dropped uncounted.
    static void take(QAccessibleEvent *event)
    {
        if (isTextEvent(event->type())) {
            ++texts[event->object()];
        } else if (event->type() == QAccessible::DescriptionChanged) {
            ++descriptions[event->object()];
        } else if (event->type() == QAccessible::ObjectShow) {
            ++shown[event->object()];
        }
    }

    static void clear()
    {
        texts.clear();
        descriptions.clear();
        shown.clear();
    }
};

} // namespace

class TestAccessibleEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void aKeyTellsOnlyItsOwnBox_data();
    void aKeyTellsOnlyItsOwnBox();
    void theEraserTellsTheFocusedBox();
    void outOfDateMarksAreStillTold();
    void theNoticeIsStillTold();
    void aToolReadsWhatAnUntoldBoxHolds();

private:
    // A null form is passed on to the caller, so each test checks the result before touching a
    // box.
    std::unique_ptr<Form1> shownForm(const QLocale &locale = QLocale(QLocale::English,
                                                                     QLocale::UnitedStates))
    {
        auto form = testing::shownForm(locale);
        if (form != nullptr) {
            // Typing into a window that is not active would be nothing a user does.
            QApplication::setActiveWindow(form.get());
        }
        return form;
    }
};

void TestAccessibleEvents::initTestCase()
{
    QAccessible::installUpdateHandler(&Bridge::take);
    window::installAccessibility();
    // The toolkit hands no event on until its bridge has reached the
    // accessibility bus, which it asks for when first asked whether anyone
    // listens, and answers later.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

// Runs before each test and each data row. The keys are addresses, and a new window's boxes may be
// given those of a destroyed one, so old counts must not survive.
void TestAccessibleEvents::init()
{
    Bridge::clear();
}

void TestAccessibleEvents::aKeyTellsOnlyItsOwnBox_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<FeeField>("typedInto");
    const std::array<std::pair<const char *, QLocale>, 2> desktops{
        std::pair{"English", QLocale(QLocale::English, QLocale::UnitedStates)},
        std::pair{"Turkish", QLocale(QLocale::Turkish, QLocale::Turkey)}};
    const std::array<const char *, kFields.size()> names{"net",    "brut", "stopaj",     "ajans",
                                                         "toplam", "kdv",  "geneltoplam"};
    // Two desktops times seven boxes give fourteen rows, named for instance "kdv, Turkish
    // desktop".
    for (const auto &[desktop, locale] : desktops) {
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            QTest::addRow("%s, %s desktop", names[i], desktop) << locale << kFields[i];
        }
    }
}

void TestAccessibleEvents::aKeyTellsOnlyItsOwnBox()
{
    QFETCH(QLocale, locale);
    QFETCH(FeeField, typedInto);
    const std::unique_ptr<Form1> form = shownForm(locale);
    QVERIFY(form != nullptr);
    QLineEdit *typed = form->box(typedInto);
    typed->setFocus();
    // With "12" already in the box, the key under test appends to a sheet that is filled in.
    // Clearing afterwards leaves only the third key's events in the tallies.
    QTest::keyClicks(typed, u"12"_qs);
    Bridge::clear();

    QTest::keyClick(typed, Qt::Key_5);

    // Each of the six others was written by the key, and is told nothing.
    for (const FeeField field : kFields) {
        QLineEdit *box = form->box(field);
        if (field == typedInto) {
            QCOMPARE(box->text(), u"125"_qs);
            // The character going in and the caret moving on.
            QCOMPARE(Bridge::texts[box], 2);
        } else {
            // A filled box shows that the sheet was derived at all; without this, a count of 0
            // could merely mean that nothing had happened.
            QVERIFY(!box->text().isEmpty());
            QCOMPARE(Bridge::texts[box], 0);
        }
    }
}

void TestAccessibleEvents::theEraserTellsTheFocusedBox()
{
    const std::unique_ptr<Form1> form = shownForm();
    QVERIFY(form != nullptr);
    QLineEdit *net = form->box(FeeField::net);
    net->setFocus();
    QTest::keyClicks(net, u"100"_qs);
    Bridge::clear();

    QTest::mouseClick(form->control(u"Image6"), Qt::LeftButton);

    for (const FeeField field : kFields) {
        QCOMPARE(form->box(field)->text(), QString());
    }
    // Only some event is required here, as the number that emptying a box produces is not fixed by
    // this test. The six others were emptied too, yet must stay at 0.
    QVERIFY(Bridge::texts[net] > 0);
    for (const FeeField field : kFields) {
        if (field != FeeField::net) {
            QCOMPARE(Bridge::texts[form->box(field)], 0);
        }
    }
}

// A client may keep what a box's description says until it is told of a
// change, so a mark that comes or goes in a box the user is not in is told.
void TestAccessibleEvents::outOfDateMarksAreStillTold()
{
    const std::unique_ptr<Form1> form = shownForm();
    QVERIFY(form != nullptr);
    QLineEdit *net = form->box(FeeField::net);
    net->setFocus();
    QTest::keyClicks(net, u"1"_qs);
    Bridge::clear();

    // Deletes the only character, which empties the net box and leaves the six others with nothing
    // to follow from.
    QTest::keyClick(net, Qt::Key_Backspace);

    for (const FeeField field : kFields) {
        if (field != FeeField::net) {
            QVERIFY2(Bridge::descriptions[form->box(field)] > 0,
                     qPrintable(form->box(field)->accessibleName()));
        }
    }
}

void TestAccessibleEvents::theNoticeIsStillTold()
{
    const std::unique_ptr<Form1> form = shownForm();
    QVERIFY(form != nullptr);
    QLineEdit *net = form->box(FeeField::net);
    net->setFocus();
    // The factory gives the box its notice.
    QVERIFY(QAccessible::queryAccessibleInterface(net) != nullptr);
    // Looked up only after the query above, since the notice comes into being with the box's
    // accessible interface.
    const QObject *notice = window::UnreadableNotice::of(net);
    QVERIFY(notice != nullptr);
    Bridge::clear();

    // With English separators the point is the decimal sign, so "1.2.3" with two of them cannot be
    // read as an amount.
    testing::pasteFromTheKeyboard(net, u"1.2.3"_qs);
    QCOMPARE(net->text(), u"1.2.3"_qs);

    // The notice may appear some time after the paste, so the count is read again until it is 1 or
    // five seconds have passed.
    QTRY_COMPARE_WITH_TIMEOUT(Bridge::shown[notice], 1, 5000);
}

void TestAccessibleEvents::aToolReadsWhatAnUntoldBoxHolds()
{
    const std::unique_ptr<Form1> form = shownForm();
    QVERIFY(form != nullptr);
    QLineEdit *net = form->box(FeeField::net);
    net->setFocus();
    QTest::keyClicks(net, u"100"_qs);
    QLineEdit *kdv = form->box(FeeField::kdv);
    QAccessibleInterface *amount = QAccessible::queryAccessibleInterface(kdv);
    QVERIFY(amount != nullptr);
    QAccessibleTextInterface *text = amount->textInterface();
    QVERIFY(text != nullptr);

    QCOMPARE(text->text(0, text->characterCount()), kdv->text());
    amount->editableTextInterface()->replaceText(0, text->characterCount(), u"7"_qs);
    // The tallies were not cleared in this test, so 0 covers the three typed keys as well as the
    // replacement made through the interface.
    QCOMPARE(Bridge::texts[kdv], 0);
    QCOMPARE(text->text(0, text->characterCount()), u"7"_qs);
    QCOMPARE(amount->text(QAccessible::Value), u"7"_qs);

    // Typing in net derives the vat box anew over the "7". The interface obtained earlier must
    // report the new text although no event announced it.
    QTest::keyClick(net, Qt::Key_0);
    QCOMPARE(text->text(0, text->characterCount()), kdv->text());
    QVERIFY(kdv->text() != u"7"_qs);
}

QTEST_MAIN(TestAccessibleEvents)
#include "tst_accessibleevents.moc"
