#include "platform/Fonts.h"

#include "platform/Twips.h"

#include <QFile>
#include <QFontDatabase>

#include <algorithm>

namespace platform {

namespace {

constexpr int kTwipsPerPoint = 20;

QString familyName(FontFace face)
{
    return face == FontFace::tahoma ? QStringLiteral("Tahoma") : QStringLiteral("MS Sans Serif");
}

void addFonts(FontFace face, std::initializer_list<const char *> files)
{
    if (QFontDatabase::hasFamily(familyName(face))) {
        return;
    }
    for (const char *file : files) {
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1StringView(file);
        if (QFile::exists(path)) {
            QFontDatabase::addApplicationFont(path);
        }
    }
}

bool hasBold(const QString &family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&family](const QString &style) {
        return QFontDatabase::bold(family, style);
    });
}

} // namespace

void ensureWindowFonts()
{
    // fonts-wine's Tahoma is not used: it draws Turkish capitals without their
    // accents (Ö, Ü, Ğ, İ come out as O, U, G, I) and its bold is hardly bolder.
    // Liberation Sans has nearly the same widths and draws both right.
    static const bool once = [] {
        addFonts(FontFace::msSansSerif, {"ms_sans_serif.ttf"});
        return true;
    }();
    Q_UNUSED(once);
}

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
