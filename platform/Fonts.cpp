#include "platform/Fonts.h"

#include "platform/Twips.h"

#include <QFontDatabase>

#include <algorithm>

namespace platform {

namespace {

constexpr int kTwipsPerPoint = 20;

QString familyName(FontFace face)
{
    return face == FontFace::tahoma ? QStringLiteral("Tahoma") : QStringLiteral("MS Sans Serif");
}

bool hasBold(const QString &family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&family](const QString &style) {
        return QFontDatabase::bold(family, style);
    });
}

} // namespace

QStringList fontFamilies(FontFace face)
{
    return {familyName(face), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

QFont windowFont(FontFace face, double points, bool bold, int twipsPerPixelY)
{
    QStringList families = fontFamilies(face);
    // A face without a bold style would show a bold font at normal weight.
    if (bold && !hasBold(families.front())) {
        families.removeFirst();
    }
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    const double ratio = twipsPerPixelY > 0 ? twipsPerPixelY : 15;
    font.setPixelSize(std::max(1, roundHalfEven(points * kTwipsPerPoint / ratio)));
    font.setBold(bold);
    return font;
}

} // namespace platform
