// Texts that reach a box without passing the key filter: a paste through the
// box's context menu, and a drop. The window must take each without a crash
// or a hang, show what arrived or the amount it was read as, and derive the
// sheet only from what reads as an amount.

#include "platform/NumberLocale.h"
#include "window/Form1.h"

#include "SheetCases.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWindow>

#include <memory>

using fee::FeeField;

Q_DECLARE_METATYPE(fee::FeeField)

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale turkish(QLocale::Turkish, QLocale::Turkey);

using testing::texts;

// What typing 1 into net leaves, in each locale: the sheet every row starts from.
QStringList sheetOfOne(const QLocale &locale)
{
    return testing::toStringList(
        testing::sheetCase(locale == turkish ? "turkish 1 into net" : "1 into net").after);
}

// A shown window, pinned to `locale`, with 1 typed into net: the sheet every
// test starts from.
std::unique_ptr<Form1> formWithOneTyped(const QLocale &locale)
{
    QLocale::setDefault(locale);
    auto form = std::make_unique<Form1>(platform::numberSeparators(locale), 15, 15);
    form->show();
    if (QTest::qWaitForWindowExposed(form.get())) {
        QTest::keyClicks(form->box(FeeField::net), u"1"_qs);
    }
    return form;
}

// The box's own context menu, opened with the right button and its Paste
// chosen with the menu's mnemonic, as a user does it.
bool pasteThroughContextMenu(Form1 &form, QLineEdit *box)
{
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, box->geometry().center());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return false;
    }
    QTest::keyClick(menu, Qt::Key_P);
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
}

} // namespace

class TestHostileInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pastedTextIsShownAsItCameAndReadOnlyAsAnAmount_data();
    void pastedTextIsShownAsItCameAndReadOnlyAsAnAmount();
    void typedCharactersOfOtherScriptsAreRefused_data();
    void typedCharactersOfOtherScriptsAreRefused();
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
    derived("a megabyte of threes after the point is read as a third", english, FeeField::net,
            u"."_qs + QString(1 << 20, u'3'),
            {QString(), u".42"_qs, u".09"_qs, u".07"_qs, u".49"_qs, u".09"_qs, u".58"_qs});
    refused("letters", english, u"abc"_qs);
    refused("digits followed by letters", english, u"100abc"_qs);
    refused("a sign alone", english, u"-"_qs);
    refused("two signs", english, u"--100"_qs);
    derived("a leading minus sign gives a sheet of negative amounts", english, FeeField::net,
            u"-100"_qs,
            {QString(), u"-125.00"_qs, u"-25.00"_qs, u"-20.00"_qs, u"-145.00"_qs, u"-26.10"_qs,
             u"-171.10"_qs});
    derived("a negative vat derives the sheet through the subtotal", english, FeeField::kdv,
            u"-26.1"_qs,
            {u"-100.00"_qs, u"-125.00"_qs, u"-25.00"_qs, u"-20.00"_qs, u"-145.00"_qs, QString(),
             u"-171.10"_qs});
    derived("a leading plus sign and blanks around are read past", english, FeeField::net,
            u"  +100 "_qs,
            {QString(), u"125.00"_qs, u"25.00"_qs, u"20.00"_qs, u"145.00"_qs, u"26.10"_qs,
             u"171.10"_qs},
            u"+100"_qs);
    refused("an exponent", english, u"1e5"_qs);
    refused("a hexadecimal number", english, u"0x10"_qs);
    refused("infinity", english, u"inf"_qs);
    refused("negative infinity spelled out", english, u"-Infinity"_qs);
    refused("not a number", english, u"nan"_qs);
    refused("a number past the top of the double range", english, u"1"_qs + QString(309, u'0'));
    refused("a right-to-left mark before the digits", english, u"\u200F100"_qs);
    refused("a zero-width space between the digits", english, u"1\u200B00"_qs);
    refused("a byte order mark before the digits", english, u"\uFEFF100"_qs);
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
    refused("arabic-indic digits", english, u"\u0661\u0660\u0660"_qs);
    refused("ascii digits mixed with arabic-indic ones", english, u"1\u0660\u0660"_qs);
    derived("a comma where english groups thousands", english, FeeField::net, u"1,000"_qs,
            {QString(), u"1,250.00"_qs, u"250.00"_qs, u"200.00"_qs, u"1,450.00"_qs, u"261.00"_qs,
             u"1,711.00"_qs});
    refused("a comma where english puts no group separator", english, u"12,5"_qs);
    derived("a decimal comma in a turkish locale", turkish, FeeField::net, u"12,5"_qs,
            {QString(), u"15,63"_qs, u"3,13"_qs, u"2,50"_qs, u"18,13"_qs, u"3,26"_qs, u"21,39"_qs});
    refused("a full stop where turkish puts no group separator", turkish, u"12.5"_qs);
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
    Form1 &form = *window;
    QCOMPARE(texts(form), sheetOfOne(locale));

    QLineEdit *box = form.box(field);
    box->setFocus();
    box->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QVERIFY(pasteThroughContextMenu(form, box));
    // The line edit holds at most maxLength() characters; past that it is
    // the toolkit, not the program, that cuts a paste short.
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

void TestHostileInput::typedCharactersOfOtherScriptsAreRefused_data()
{
    QTest::addColumn<QString>("typed");

    // What a keyboard layout or a compose key can type that a digit test
    // wider than the filter's would take for a digit or let through.
    QTest::newRow("an arabic-indic digit") << u"\u0663"_qs;
    QTest::newRow("a fullwidth digit") << u"\uFF13"_qs;
    QTest::newRow("a superscript digit") << u"\u00B3"_qs;
    QTest::newRow("a right-to-left mark") << u"\u200F"_qs;
    QTest::newRow("a zero-width space") << u"\u200B"_qs;
}

void TestHostileInput::typedCharactersOfOtherScriptsAreRefused()
{
    QFETCH(QString, typed);

    const std::unique_ptr<Form1> window = formWithOneTyped(english);
    Form1 &form = *window;
    QLineEdit *box = form.box(FeeField::net);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, typed, Qt::NoModifier);
    QCOMPARE(texts(form), sheetOfOne(english));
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
