// What a screen reader is told by itself, read from the objects it is told
// through (offscreen, Qt sends no accessibility events, but the objects,
// their state and their pauses are there): the notice of a box that holds no
// amount, and what became of the sheet.

#include "ShownForm.h"
#include "window/AmountBox.h"
#include "window/SheetAnnouncer.h"
#include "window/UnreadableNotice.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using fee::FeeField;
using window::Form1;
using window::SheetAnnouncer;
using window::UnreadableNotice;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(fee::FeeField)

namespace {

const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
const QLocale english(QLocale::English, QLocale::UnitedStates);

// Long enough for any pause to have ended.
constexpr int kPastTheLongPause = 2600;
// How much longer than a pause a loaded machine may take to end it: the
// checks wait for what is said, and never time the program.
constexpr int kSlowMachine = 5000;

// The form, with every box's notice made, as a screen reader that has
// walked the window has it.
std::unique_ptr<Form1> readForm(const QLocale &locale = turkish)
{
    std::unique_ptr<Form1> form = testing::shownForm(locale);
    if (form) {
        for (const FeeField field : fee::kAllFields) {
            static_cast<void>(QAccessible::queryAccessibleInterface(form->box(field)));
        }
    }
    return form;
}

UnreadableNotice *noticeOf(const Form1 &form, FeeField field)
{
    return UnreadableNotice::of(form.box(field));
}

SheetAnnouncer *announcerOf(const Form1 &form)
{
    return form.findChild<SheetAnnouncer *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestAnnouncements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noticeWaitsAsLongAsTheTextMayStillRead_data();
    void noticeWaitsAsLongAsTheTextMayStillRead();
    void noticePauseStartsAgainWithEachChange();
    void noticeSpeaksOnlyInTheFocusedBoxAndOnce();
    void noticeHides_data();
    void noticeHides();
    void noticeIsANotificationOfItsBox();

    void tabSelectsOnceTheFocusHasMoved();

    void otherEndIsSaidAfterThePause_data();
    void otherEndIsSaidAfterThePause();
    void editWithoutAnAmountSaysNothingOfTheSheet();
    void emptiedAndCopiedAreSaid();
};

void TestAnnouncements::noticeWaitsAsLongAsTheTextMayStillRead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::chrono::milliseconds>("pause");

    QTest::newRow("1. on the way to 1.000") << u"1."_qs << UnreadableNotice::kLongPause;
    QTest::newRow("12.5 on the way to 12.500") << u"12.5"_qs << UnreadableNotice::kLongPause;
    QTest::newRow("12,5. which nothing mends") << u"12,5."_qs << UnreadableNotice::kPause;
    QTest::newRow("1.. which nothing mends") << u"1.."_qs << UnreadableNotice::kPause;
}

void TestAnnouncements::noticeWaitsAsLongAsTheTextMayStillRead()
{
    QFETCH(QString, typed);
    QFETCH(std::chrono::milliseconds, pause);

    const std::unique_ptr<Form1> form = readForm();
    QVERIFY(form);
    UnreadableNotice *notice = noticeOf(*form, FeeField::net);
    QVERIFY(notice);
    QSignalSpy said(notice, &UnreadableNotice::said);
    QTest::keyClicks(form->box(FeeField::net), typed);
    // Nothing is said before the pause, whose length is the text's.
    QCOMPARE(said.count(), 0);
    QCOMPARE(notice->waiting(), pause);
    QVERIFY(said.wait(static_cast<int>(pause.count()) + kSlowMachine));
    QCOMPARE(said.constFirst().constFirst().toString(), u"Tutar okunamadı"_qs);
    QVERIFY(notice->isShown());
}

void TestAnnouncements::noticePauseStartsAgainWithEachChange()
{
    const std::unique_ptr<Form1> form = readForm();
    QVERIFY(form);
    UnreadableNotice *notice = noticeOf(*form, FeeField::net);
    QSignalSpy said(notice, &UnreadableNotice::said);
    QLineEdit *net = form->box(FeeField::net);
    QTest::keyClicks(net, u"12,5."_qs);
    // Part of the pause goes by, however long the machine takes for it.
    QTRY_VERIFY(notice->left() < UnreadableNotice::kPause - std::chrono::milliseconds{200});
    if (said.count() != 0) {
        QSKIP("the machine stood still for the whole pause");
    }
    const std::chrono::milliseconds before = notice->left();
    QTest::keyClick(net, Qt::Key_Period);
    QCOMPARE(said.count(), 0);
    QVERIFY(notice->left() > before);
    QCOMPARE(notice->waiting(), UnreadableNotice::kPause);
    QVERIFY(said.wait(static_cast<int>(UnreadableNotice::kPause.count()) + kSlowMachine));
}

void TestAnnouncements::noticeSpeaksOnlyInTheFocusedBoxAndOnce()
{
    const std::unique_ptr<Form1> form = readForm();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QLineEdit *net = form->box(FeeField::net);
    QLineEdit *kdv = form->box(FeeField::kdv);
    QCOMPARE(QApplication::focusWidget(), net);
    QSignalSpy netSaid(noticeOf(*form, FeeField::net), &UnreadableNotice::said);
    QSignalSpy kdvSaid(noticeOf(*form, FeeField::kdv), &UnreadableNotice::said);
    // A paste into a box the user is not in, as a middle click can make;
    // neither it nor the typing derives anything.
    testing::pasteFromTheKeyboard(kdv, u"12,5."_qs);
    QTest::keyClicks(net, u".."_qs);
    QCOMPARE(kdv->text(), u"12,5."_qs);
    QTRY_COMPARE_WITH_TIMEOUT(netSaid.count(), 1, kPastTheLongPause + kSlowMachine);
    QTRY_COMPARE_WITH_TIMEOUT(noticeOf(*form, FeeField::kdv)->left(), std::chrono::milliseconds{0},
                              kSlowMachine);
    QCOMPARE(kdvSaid.count(), 0);
    QVERIFY(!noticeOf(*form, FeeField::kdv)->isShown());
    // More typing that still does not read says nothing more.
    QTest::keyClick(net, Qt::Key_Period);
    QTest::qWait(kPastTheLongPause);
    QCOMPARE(netSaid.count(), 1);
    QVERIFY(noticeOf(*form, FeeField::net)->isShown());
}

void TestAnnouncements::noticeHides_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("the text reads again") << u"backspace"_qs;
    QTest::newRow("the program empties the box") << u"eraser"_qs;
    QTest::newRow("the program writes an amount into the box") << u"derived"_qs;
}

void TestAnnouncements::noticeHides()
{
    QFETCH(QString, how);

    const std::unique_ptr<Form1> form = readForm();
    QVERIFY(form);
    QLineEdit *brut = form->box(FeeField::brut);
    brut->setFocus();
    QTest::keyClicks(brut, u"12,5."_qs);
    UnreadableNotice *notice = noticeOf(*form, FeeField::brut);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isShown(), kPastTheLongPause);

    if (how == u"backspace") {
        QTest::keyClick(brut, Qt::Key_Backspace);
    } else if (how == u"eraser") {
        form->clearSheet();
    } else {
        QLineEdit *net = form->box(FeeField::net);
        net->selectAll();
        QTest::keyClicks(net, u"8"_qs);
        QCOMPARE(brut->text(), u"10,00"_qs);
    }
    QVERIFY(notice->isShown());
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isShown(), kPastTheLongPause);
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(object->state().invisible);
}

void TestAnnouncements::noticeIsANotificationOfItsBox()
{
    const std::unique_ptr<Form1> form = readForm();
    QVERIFY(form);
    UnreadableNotice *notice = noticeOf(*form, FeeField::net);
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(object);
    QCOMPARE(object->role(), QAccessible::Notification);
    QVERIFY(object->state().invisible);
    QCOMPARE(object->parent()->object(), form->box(FeeField::net));
    QCOMPARE(object->childCount(), 0);
    // Not one of the window's children: it is met when it shows.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
    for (int i = 0; i < window->childCount(); ++i) {
        QVERIFY(window->child(i)->object() != notice);
    }

    QTest::keyClicks(form->box(FeeField::net), u"1.."_qs);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isShown(), kPastTheLongPause);
    QVERIFY(!object->state().invisible);
    QCOMPARE(object->text(QAccessible::Name), u"Tutar okunamadı"_qs);
}

// The toolkit tells a screen reader of the focus once the box has taken it;
// the box's selection comes after that, in an event of its own.
void TestAnnouncements::tabSelectsOnceTheFocusHasMoved()
{
    const std::unique_ptr<Form1> form = readForm();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QLineEdit *net = form->box(FeeField::net);
    QLineEdit *brut = form->box(FeeField::brut);
    QTest::keyClicks(net, u"100"_qs);
    net->selectAll();

    // The press alone, handled without running the events it leaves queued.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, u"\t"_qs);
    QCoreApplication::sendEvent(net, &tab);
    QCOMPARE(QApplication::focusWidget(), brut);
    QVERIFY(!brut->hasSelectedText());
    QVERIFY(!net->hasSelectedText());
    QTRY_COMPARE(brut->selectedText(), u"125,00"_qs);

    // Back with Shift+Tab, and the same once more.
    QTest::keyClick(form->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(net->selectedText(), u"100"_qs);
    QVERIFY(!brut->hasSelectedText());
    // A click puts the cursor where it is and selects nothing.
    QTest::mouseClick(brut, Qt::LeftButton, {}, brut->rect().center());
    QTest::qWait(50);
    QVERIFY(!brut->hasSelectedText());
    QVERIFY(!net->hasSelectedText());
}

void TestAnnouncements::otherEndIsSaidAfterThePause_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<FeeField>("field");
    QTest::addColumn<QString>("heard");

    QTest::newRow("net in english") << english << FeeField::net << u"GEN.TOPLAM 171.10"_qs;
    QTest::newRow("kdv in english") << english << FeeField::kdv << u"Net 383.14"_qs;
    QTest::newRow("net") << turkish << FeeField::net << u"GEN.TOPLAM 171,10"_qs;
    QTest::newRow("brut") << turkish << FeeField::brut << u"GEN.TOPLAM 136,88"_qs;
    QTest::newRow("stopaj") << turkish << FeeField::stopaj << u"GEN.TOPLAM 684,40"_qs;
    QTest::newRow("ajans") << turkish << FeeField::ajans << u"GEN.TOPLAM 855,50"_qs;
    QTest::newRow("toplam") << turkish << FeeField::toplam << u"Net 68,97"_qs;
    QTest::newRow("kdv") << turkish << FeeField::kdv << u"Net 383,14"_qs;
    QTest::newRow("geneltoplam") << turkish << FeeField::geneltoplam << u"Net 58,45"_qs;
}

void TestAnnouncements::otherEndIsSaidAfterThePause()
{
    QFETCH(QLocale, locale);
    QFETCH(FeeField, field);
    QFETCH(QString, heard);

    const std::unique_ptr<Form1> form = readForm(locale);
    QVERIFY(form);
    SheetAnnouncer *announcer = announcerOf(*form);
    QVERIFY(announcer);
    QSignalSpy said(announcer, &SheetAnnouncer::said);
    QLineEdit *box = form->box(field);
    box->setFocus();
    QTest::keyClicks(box, u"100"_qs);
    // Said once the user pauses, not while the key is handled.
    QVERIFY(announcer->isWaiting());
    QCOMPARE(said.count(), 0);
    QVERIFY(said.wait(static_cast<int>(UnreadableNotice::kPause.count()) + kSlowMachine));
    QCOMPARE(said.constFirst().constFirst().toString(), heard);
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(object->role(), QAccessible::Notification);
    QCOMPARE(object->text(QAccessible::Name), heard);
    QVERIFY(!object->state().invisible);
    QCOMPARE(object->parent()->object(), form.get());
    // Once: moving on says nothing more of it.
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    QTest::qWait(1000);
    QCOMPARE(said.count(), 1);
}

void TestAnnouncements::editWithoutAnAmountSaysNothingOfTheSheet()
{
    const std::unique_ptr<Form1> form = readForm();
    QVERIFY(form);
    QSignalSpy said(announcerOf(*form), &SheetAnnouncer::said);
    QLineEdit *net = form->box(FeeField::net);
    QTest::keyClicks(net, u"100"_qs);
    QTest::keyClick(net, Qt::Key_Period);
    QTest::keyClick(net, Qt::Key_Period);
    QTest::qWait(1200);
    QCOMPARE(said.count(), 0);
    // Nor does an edit that empties the box.
    net->selectAll();
    QTest::keyClick(net, Qt::Key_Backspace);
    QTest::qWait(1200);
    QCOMPARE(said.count(), 0);
}

void TestAnnouncements::emptiedAndCopiedAreSaid()
{
    const std::unique_ptr<Form1> form = readForm();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    SheetAnnouncer *announcer = announcerOf(*form);
    QSignalSpy said(announcer, &SheetAnnouncer::said);
    QLineEdit *net = form->box(FeeField::net);
    QTest::keyClicks(net, u"100"_qs);
    QTest::keyClick(net, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.at(0).constFirst().toString(), u"Tablo kopyalandı"_qs);
    // Escape before the pause ends: the emptied sheet is all there is to say.
    QTest::keyClick(net, Qt::Key_Escape);
    QCOMPARE(said.count(), 2);
    QCOMPARE(said.at(1).constFirst().toString(), u"Tablo temizlendi"_qs);
    QVERIFY(announcer->isShown());
    QTest::qWait(1200);
    QCOMPARE(said.count(), 2);
}

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
