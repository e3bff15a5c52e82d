/*
 * Checks which unfinished texts fee::MayBecomeAmount lets stand while an amount is being typed.
 * The data slot fills a table of separators, text and expected answer, and QtTest runs the test
 * slot once for each of its rows.
 */
#include "fee/AmountPrefix.h"

#include "Separators.h"

#include <QTest>

#include <string>

// The separators travel through the table as a column of their own, which QtTest allows only for
// types known to Qt's meta-type system.
Q_DECLARE_METATYPE(fee::NumberSeparators)

class TestAmountPrefix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsOnTheWayToAnAmount_data();
    void textsOnTheWayToAnAmount();
};

void TestAmountPrefix::textsOnTheWayToAnAmount_data()
{
    QTest::addColumn<fee::NumberSeparators>("separators");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mayBecome");

    const fee::NumberSeparators &tr = testing::kTurkish;
    const fee::NumberSeparators &en = testing::kEnglish;
    // Three more characters, a whole group.
    QTest::newRow("tr 1. on the way to 1.000") << tr << u"1."_qs << true;
    QTest::newRow("tr 1.234. on the way to 1.234.000") << tr << u"1.234."_qs << true;
    // Two more digits complete the group: 1.2 can grow into 1.200, just as 1.23 needs a single
    // one.
    QTest::newRow("tr 1.2 on the way to 1.200") << tr << u"1.2"_qs << true;
    QTest::newRow("tr 1.23 on the way to 1.230") << tr << u"1.23"_qs << true;
    QTest::newRow("en 1, on the way to 1,000") << en << u"1,"_qs << true;
    QTest::newRow("en 12, on the way to 12,000") << en << u"12,"_qs << true;
    QTest::newRow("tr a lone comma, on the way to ,5") << tr << u","_qs << true;
    QTest::newRow("en a lone minus sign") << en << u"-"_qs << true;
    QTest::newRow("tr an amount already") << tr << u"12,5"_qs << true;
    // No ending mends these.
    QTest::newRow("tr 12.5 on the way to 12.500") << tr << u"12.5"_qs << true;
    QTest::newRow("tr 12,5., a full stop after the decimals") << tr << u"12,5."_qs << false;
    QTest::newRow("tr 1.2345, a group too long") << tr << u"1.2345"_qs << false;
    QTest::newRow("tr 1.., two separators together") << tr << u"1.."_qs << false;
    QTest::newRow("en 1.2.3, two decimal points") << en << u"1.2.3"_qs << false;
    QTest::newRow("en 1,2345") << en << u"1,2345"_qs << false;
    QTest::newRow("en 1.5, grouped after the decimal point") << en << u"1.5,"_qs << false;
    QTest::newRow("tr a pasted word") << tr << u"abc"_qs << false;
    QTest::newRow("tr 1 2, a blank between digits") << tr << u"1 2"_qs << false;
    // The longest amount with these separators has 415 characters: a sign, 309 digits, 102 group
    // separators, the decimal point and two decimals. This text is one longer, so its length alone
    // rules it out.
    QTest::newRow("en 416 digits, longer than any amount") << en << QString(416, u'1') << false;
}

void TestAmountPrefix::textsOnTheWayToAnAmount()
{
    QFETCH(fee::NumberSeparators, separators);
    QFETCH(QString, text);
    QFETCH(bool, mayBecome);

    // toStdString() gives UTF-8, the encoding of the texts in the fee functions' tests.
    QCOMPARE(fee::MayBecomeAmount(text.toStdString(), separators), mayBecome);
}

QTEST_APPLESS_MAIN(TestAmountPrefix)
#include "tst_amountprefix.moc"
