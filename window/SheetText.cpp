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

} // namespace

SheetText sheetText(std::span<const SheetLine> lines)
{
    SheetText text;
    // Without the charset, a program that reads the table may take its
    // Turkish letters for Latin-1.
    text.html = QStringLiteral("<meta charset=\"utf-8\">\n<table>\n");
    for (const SheetLine &line : lines) {
        const QString amount = shownAmount(line);
        text.plain += line.caption + u'\t' + amount + u'\n';
        text.html += QStringLiteral("<tr><td>") + line.caption.toHtmlEscaped() +
                     QStringLiteral("</td><td style=\"text-align:right\">") +
                     amount.toHtmlEscaped() + QStringLiteral("</td></tr>\n");
    }
    text.html += QStringLiteral("</table>\n");
    return text;
}

} // namespace window
