// The sheet as it is copied out: its lines as plain text and as a table.

#include "window/Form1.h"
#include "window/SheetText.h"

#include "FakeShellExecute.h"
#include "SheetCases.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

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
    void copiedTableNamesTheFamilyDrawn();
};

namespace {

// A row of the table as a reader takes it: each cell in the window's
// faces, the amount on the right.
QString tableRow(const QString &caption, const QString &amount)
{
    const QString face = u"<font face=\"Liberation Sans,sans-serif\">"_qs;
    return u"<tr><td>"_qs + face + caption + u"</font></td><td style=\"text-align:right\">"_qs +
           face + amount + u"</font></td></tr>\n"_qs;
}

} // namespace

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
        << tableRow(u"Net"_qs, u"1.250"_qs) + tableRow(u"Ara &#160;toplam"_qs, u"1.812,50"_qs) +
               tableRow(u"Kdv"_qs, QString());
    QTest::newRow("stale and unreadable amounts are not handed on")
        << std::vector<SheetLine>{{u"Net"_qs, u"12.5"_qs, State::unreadable},
                                  {u"Brut"_qs, u"15,00"_qs, State::stale},
                                  {u"Stopaj"_qs, QString(), State::stale}}
        << u"Net\tokunamadı\nBrut\tgüncel değil\nStopaj\t\n"_qs
        << tableRow(u"Net"_qs, u"okunamadı"_qs) + tableRow(u"Brut"_qs, u"güncel değil"_qs) +
               tableRow(u"Stopaj"_qs, QString());
    QTest::newRow("the table escapes its texts")
        << std::vector<SheetLine>{{u"A & <b>"_qs, u"\"1\" < 2"_qs}} << u"A & <b>\t\"1\" < 2\n"_qs
        << tableRow(u"A &amp; &lt;b&gt;"_qs, u"&quot;1&quot; &lt; 2"_qs);
    QTest::newRow("three blanks in a row are kept, and one alone")
        << std::vector<SheetLine>{{u"a   b c"_qs, u"1"_qs}} << u"a   b c\t1\n"_qs
        << tableRow(u"a &#160; b c"_qs, u"1"_qs);
    QTest::newRow("no lines") << std::vector<SheetLine>{} << QString() << QString();
}

void TestSheetText::linesBecomeTextAndTable()
{
    QFETCH(std::vector<SheetLine>, lines);
    QFETCH(QString, plain);
    QFETCH(QString, rows);

    const SheetText text = sheetText(lines, u"Liberation Sans"_qs);
    QCOMPARE(text.plain, plain);
    QCOMPARE(
        text.html,
        u"<meta charset=\"utf-8\">\n<table style=\"font-family:'Liberation Sans',sans-serif\">\n"_qs +
            rows + u"</table>\n"_qs);

    // Rendered as HTML is, each caption reads as the window shows it,
    // every blank of it kept. (toPlainText gives no-break spaces as blanks.)
    QTextDocument rendered;
    rendered.setHtml(text.html);
    const QStringList cells = rendered.toPlainText().split(u'\n');
    for (const SheetLine &line : lines) {
        QVERIFY2(cells.contains(line.caption), qPrintable(rendered.toPlainText()));
    }
}

namespace {

// The family whose glyphs draw `text` in `font`: what fontconfig put in
// place of a face that is not installed.
QString drawnFamily(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.front().rawFont().familyName();
}

} // namespace

// On a desktop without the face the captions ask for, the table names the
// one they are drawn in: a spreadsheet given the missing name would fall
// back to its own default, a serif.
void TestSheetText::copiedTableNamesTheFamilyDrawn()
{
    const QString missing = u"Tahoma"_qs;
    if (QFontDatabase::families().contains(missing, Qt::CaseInsensitive)) {
        QSKIP("Tahoma is installed here");
    }
    testing::FakeShellExecute shell;
    window::Form1 form(testing::kEnglish, 15, 15, shell);
    auto *caption = static_cast<QLabel *>(form.control(u"Label1"));
    QFont font = caption->font();
    font.setFamilies({missing});
    caption->setFont(font);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QString drawn = drawnFamily(caption->text(), caption->font());
    QVERIFY(!drawn.isEmpty());
    QVERIFY(drawn != missing);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.box(fee::FeeField::net), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    const QRegularExpressionMatch face =
        QRegularExpression(u"<font face=\"([^\"]*)\">"_qs).match(html);
    QVERIFY2(face.hasMatch(), qPrintable(html));
    QCOMPARE(face.captured(1), drawn.toHtmlEscaped() + u",sans-serif"_qs);
}

QTEST_MAIN(TestSheetText)
#include "tst_sheettext.moc"
