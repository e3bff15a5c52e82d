// Texts that reach a box without passing the key filter: a paste through the
// box's context menu, and a drop. The window must take each without a crash
// or a hang, show what arrived or the amount it was read as, and derive the
// sheet only from what reads as an amount. Which texts read as one (a sign,
// an exponent, digits of another script) is the core's to say, in its own
// suite; here are the texts that the box and the window's conversion of them
// could break: one longer than either holds, a nul, a lone surrogate, and
// the blanks a paste is cleaned of before the box shows it.

#include "window/Form1.h"

#include "SheetCases.h"
#include "ShownForm.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QWindow>

#include <memory>

using fee::FeeField;
using window::Form1;

Q_DECLARE_METATYPE(fee::FeeField)

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale turkish(QLocale::Turkish, QLocale::Turkey);

using testing::pasteThroughContextMenu;
using testing::texts;

// What typing 1 into net leaves, in each locale: the sheet every row starts from.
QStringList sheetOfOne(const QLocale &locale)
{
    return testing::toStringList(
        testing::sheetCase(locale == turkish ? "turkish 1 into net" : "1 into net").after);
}

// A shown window, pinned to `locale`, with 1 typed into net: the sheet every
// test starts from; null if the window was never exposed.
std::unique_ptr<Form1> formWithOneTyped(const QLocale &locale)
{
    std::unique_ptr<Form1> form = testing::shownForm(locale);
    if (form) {
        QTest::keyClicks(form->box(FeeField::net), u"1"_qs);
    }
    return form;
}

} // namespace

class TestHostileInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pastedTextIsShownAsItCameAndReadOnlyAsAnAmount_data();
    void pastedTextIsShownAsItCameAndReadOnlyAsAnAmount();
    void droppedTextIsRefusedLikeAnyOther_data();
    void droppedTextIsRefusedLikeAnyOther();
};

void TestHostileInput::pastedTextIsShownAsItCameAndReadOnlyAsAnAmount_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<FeeField>("field");
    QTest::addColumn<QString>("pasted");
    // The seven texts the paste leaves; the pasted box's own entry is the
    // pasted text, as far as the box holds it.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("readable");
    // What the pasted box shows where that is not the pasted text: the
    // amount a paste with blanks or a currency mark was read as.
    QTest::addColumn<QString>("cleaned");

    // Text that is no amount: the pasted box shows it, marked, and the six
    // others keep the sheet of one, since each of their steps either reads
    // the unreadable net or gives the text that was there.
    const auto refused = [](const char *name, const QLocale &locale, const QString &pasted) {
        QTest::newRow(name) << locale << FeeField::net << pasted << sheetOfOne(locale) << false
                            << QString();
    };
    const auto derived = [](const char *name, const QLocale &locale, FeeField field,
                            const QString &pasted, const QStringList &expected,
                            const QString &cleaned = QString()) {
        QTest::newRow(name) << locale << field << pasted << expected << true << cleaned;
    };

    refused("a megabyte of digits is past the range of a double", english, QString(1 << 20, u'7'));
    // A paste longer than any amount is cut short, and what is left is no
    // amount either, however it would read.
    refused("a megabyte of threes after the point, cut short", english,
            u"."_qs + QString(1 << 20, u'3'));
    refused("zeros before an amount, cut short before it", english,
            QString(1 << 15, u'0') + u"5"_qs);
    refused("turkish: zeros before an amount, cut short before it", turkish,
            QString(1 << 15, u'0') + u"5"_qs);
    derived("a leading plus sign and blanks around are read past", english, FeeField::net,
            u"  +100 "_qs,
            {QString(), u"125.00"_qs, u"25.00"_qs, u"20.00"_qs, u"145.00"_qs, u"26.10"_qs,
             u"171.10"_qs},
            u"+100"_qs);
    derived("a no-break space between digit groups is the group separator", english, FeeField::net,
            u"1\u00A0000"_qs,
            {QString(), u"1,250.00"_qs, u"250.00"_qs, u"200.00"_qs, u"1,450.00"_qs, u"261.00"_qs,
             u"1,711.00"_qs},
            u"1,000"_qs);
    refused("a nul character between the digits", english,
            QStringView(u"1\0"
                        "00",
                        4)
                .toString());
    refused("a lone surrogate before the digits", english,
            QString(QChar(char16_t(0xD800))) + u"100"_qs);
}

void TestHostileInput::pastedTextIsShownAsItCameAndReadOnlyAsAnAmount()
{
    QFETCH(QLocale, locale);
    QFETCH(FeeField, field);
    QFETCH(QString, pasted);
    QFETCH(QStringList, expected);
    QFETCH(bool, readable);
    QFETCH(QString, cleaned);

    const std::unique_ptr<Form1> window = formWithOneTyped(locale);
    QVERIFY(window);
    Form1 &form = *window;
    QCOMPARE(texts(form), sheetOfOne(locale));

    QLineEdit *box = form.box(field);
    box->setFocus();
    box->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QVERIFY(pasteThroughContextMenu(form, box));
    // The box holds at most maxLength() characters and cuts a paste there;
    // a paste it cleans up shows the amount it was read as.
    const QString shown = cleaned.isNull() ? pasted.left(box->maxLength()) : cleaned;
    QCOMPARE(box->text(), shown);
    // The paste changed the text: the sheet is derived from it at once.
    expected[static_cast<qsizetype>(fee::fieldIndex(field))] = shown;
    QCOMPARE(texts(form), expected);
    QCOMPARE(box->accessibleDescription().isEmpty(), readable);

    // Moving the cursor changes no text, and derives and marks nothing.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(texts(form), expected);
    QCOMPARE(box->accessibleDescription().isEmpty(), readable);
}

void TestHostileInput::droppedTextIsRefusedLikeAnyOther_data()
{
    QTest::addColumn<QString>("dropped");

    QTest::newRow("digits the filter would keep") << u"250"_qs;
    QTest::newRow("letters the filter would refuse") << u"abc"_qs;
}

void TestHostileInput::droppedTextIsRefusedLikeAnyOther()
{
    QFETCH(QString, dropped);

    const std::unique_ptr<Form1> window = formWithOneTyped(english);
    QVERIFY(window);
    Form1 &form = *window;

    // What the window system hands the window while a drag crosses it: the
    // drag source drops only where the window accepted the drag.
    QMimeData data;
    data.setText(dropped);
    for (const FeeField field : {FeeField::net, FeeField::kdv}) {
        const QPoint at = form.box(field)->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(form.windowHandle(), &enter);
        QVERIFY2(!enter.isAccepted(), qPrintable(form.box(field)->objectName()));
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(form.windowHandle(), &leave);
    }
    QCOMPARE(texts(form), sheetOfOne(english));
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
