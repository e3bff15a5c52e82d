#include "platform/Fonts.h"

#include "platform/Twips.h"

#include <QFontDatabase>

#include <algorithm>
#include <map>
#include <utility>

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

QStringList familiesToAskFor(FontFace face, bool bold)
{
    QStringList families = fontFamilies(face);
    // A face without a bold style would show a bold font at normal weight.
    if (bold && !hasBold(families.front())) {
        families.removeFirst();
    }
    // Qt sends every family of a font that it does not hold through
    // fontconfig's substitution rules before trying the next, and asks
    // fontconfig for the fallbacks of a font with more than one family as
    // soon as it opens it; each costs more than the rest of opening the
    // font. Asking for the first installed family alone picks the same font
    // and leaves fallbacks to the characters that need them.
    const QStringList installed = QFontDatabase::families();
    const auto found =
        std::find_if(families.begin(), families.end(), [&installed](const QString &family) {
            return installed.contains(family, Qt::CaseInsensitive);
        });
    // With none of them installed the whole list still leads to the nearest match.
    return found == families.end() ? families : QStringList{*found};
}

// The window asks the same few questions for two dozen controls, and the
// installed fonts do not change while it runs. Fonts belong to the GUI
// thread, so this is only ever reached from one thread.
const QStringList &knownFamilies(FontFace face, bool bold)
{
    static std::map<std::pair<FontFace, bool>, QStringList> known;
    const auto [place, isNew] = known.try_emplace({face, bold});
    if (isNew) {
        place->second = familiesToAskFor(face, bold);
    }
    return place->second;
}

} // namespace

QStringList fontFamilies(FontFace face)
{
    return {familyName(face), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

QFont windowFont(FontFace face, double points, bool bold, int twipsPerPixelY)
{
    QFont font;
    font.setFamilies(knownFamilies(face, bold));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, roundHalfEven(points * kTwipsPerPoint / twipsPerPixelY)));
    font.setBold(bold);
    return font;
}

} // namespace platform
