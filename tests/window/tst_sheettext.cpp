// The sheet as it is copied out: its lines as plain text and as a table.

#include "window/SheetText.h"

#include <QTest>

#include <vector>

using window::SheetLine;
using window::SheetText;
using window::sheetText;
using State = SheetLine::State;

Q_DECLARE_METATYPE(std::vector<SheetLine>)

class TestSheetText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesBecomeTextAndTable_data();
    void linesBecomeTextAndTable();
};

void TestSheetText::linesBecomeTextAndTable_data()
{
    QTest::addColumn<std::vector<SheetLine>>("lines");
    QTest::addColumn<QString>("plain");
    // The table's rows, between its opening and closing lines.
    QTest::addColumn<QString>("rows");

    QTest::newRow("amounts as shown, an empty one empty")
        << std::vector<SheetLine>{{u"Net"_qs, u"1.250"_qs},
                                  {u"Ara  toplam"_qs, u"1.812,50"_qs},
                                  {u"Kdv"_qs, QString()}}
        << u"Net\t1.250\nAra  toplam\t1.812,50\nKdv\t\n"_qs
        << u"<tr><td>Net</td><td style=\"text-align:right\">1.250</td></tr>\n"
           "<tr><td>Ara  toplam</td><td style=\"text-align:right\">1.812,50</td></tr>\n"
           "<tr><td>Kdv</td><td style=\"text-align:right\"></td></tr>\n"_qs;
    QTest::newRow("stale and unreadable amounts are not handed on")
        << std::vector<SheetLine>{{u"Net"_qs, u"12.5"_qs, State::unreadable},
                                  {u"Brut"_qs, u"15,00"_qs, State::stale},
                                  {u"Stopaj"_qs, QString(), State::stale}}
        << u"Net\tokunamadı\nBrut\tgüncel değil\nStopaj\t\n"_qs
        << u"<tr><td>Net</td><td style=\"text-align:right\">okunamadı</td></tr>\n"
           "<tr><td>Brut</td><td style=\"text-align:right\">güncel değil</td></tr>\n"
           "<tr><td>Stopaj</td><td style=\"text-align:right\"></td></tr>\n"_qs;
    QTest::newRow("the table escapes its texts")
        << std::vector<SheetLine>{{u"A & <b>"_qs, u"\"1\" < 2"_qs}} << u"A & <b>\t\"1\" < 2\n"_qs
        << u"<tr><td>A &amp; &lt;b&gt;</td>"
           "<td style=\"text-align:right\">&quot;1&quot; &lt; 2</td></tr>\n"_qs;
    QTest::newRow("no lines") << std::vector<SheetLine>{} << QString() << QString();
}

void TestSheetText::linesBecomeTextAndTable()
{
    QFETCH(std::vector<SheetLine>, lines);
    QFETCH(QString, plain);
    QFETCH(QString, rows);

    const SheetText text = sheetText(lines);
    QCOMPARE(text.plain, plain);
    QCOMPARE(text.html, u"<meta charset=\"utf-8\">\n<table>\n"_qs + rows + u"</table>\n"_qs);
}

QTEST_APPLESS_MAIN(TestSheetText)
#include "tst_sheettext.moc"
