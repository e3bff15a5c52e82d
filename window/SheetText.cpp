#include "window/SheetText.h"

namespace window {
namespace {

QString shownAmount(const SheetLine &line)
{
    if (line.amount.isEmpty() || line.state == AmountMark::current) {
        return line.amount;
    }
    return markWord(line.state);
}

// HTML folds a run of blanks into one, and "Ara  toplam" has two: every
// blank after another becomes a no-break space, which a reader keeps.
QString cellText(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    for (qsizetype i = escaped.indexOf(u"  "); i >= 0; i = escaped.indexOf(u"  ", i)) {
        escaped.replace(i + 1, 1, QStringLiteral("&#160;"));
    }
    return escaped;
}

// The face the window draws in, then the generic one: a spreadsheet that
// takes the table would otherwise show it in its serif default. The style
// serves browsers and word processors; spreadsheets read only a font
// element inside each cell.
struct CellFont
{
    QString style;
    QString face;
};

CellFont cellFont(const QString &family)
{
    const QString generic = QStringLiteral("sans-serif");
    const QString quoted = family.contains(u' ') ? u'\'' + family + u'\'' : family;
    return {.style = (QStringLiteral("font-family:") + quoted + u',' + generic).toHtmlEscaped(),
            .face = (family + u',' + generic).toHtmlEscaped()};
}

} // namespace

SheetText sheetText(std::span<const SheetLine> lines, const QString &family)
{
    SheetText text;
    const CellFont font = cellFont(family);
    const QString fontOpen = QStringLiteral("<font face=\"") + font.face + QStringLiteral("\">");
    const QString cell = QStringLiteral("<td>") + fontOpen;
    const QString amountCell = QStringLiteral("<td style=\"text-align:right\">") + fontOpen;
    const QString cellEnd = QStringLiteral("</font></td>");
    // Without the charset, a program that reads the table may take its
    // Turkish letters for Latin-1.
    text.html = QStringLiteral("<meta charset=\"utf-8\">\n<table style=\"") + font.style +
                QStringLiteral("\">\n");
    for (const SheetLine &line : lines) {
        const QString amount = shownAmount(line);
        text.plain += line.caption + u'\t' + amount + u'\n';
        text.html += QStringLiteral("<tr>") + cell + cellText(line.caption) + cellEnd + amountCell +
                     cellText(amount) + cellEnd + QStringLiteral("</tr>\n");
    }
    text.html += QStringLiteral("</table>\n");
    return text;
}

} // namespace window
