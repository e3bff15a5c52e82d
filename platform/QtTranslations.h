#pragma once

#include <QLocale>

class QTranslator;

namespace platform {

/// Loads Qt's own translations for `locale` (Debian's
/// qt6-translations-l10n) into `translator`: what Qt itself shows, such as
/// a box's context menu or a message box's button. False when Qt has no
/// translation for the locale, which then stays in English.
///
///     QTranslator translator;
///     loadQtTranslations(translator, QLocale(QLocale::Turkish, QLocale::Turkey));
///     // installed, a box's context menu offers "Ya&pıştır"
bool loadQtTranslations(QTranslator &translator, const QLocale &locale);

/// Installs Qt's own translations for `locale` for the rest of the program,
/// so that the desktop's language is spoken wherever Qt speaks; the
/// program's own texts are Turkish and stay as they are, and so does the
/// window's left-to-right layout. Call it once, after the application is
/// made.
void installQtTranslations(const QLocale &locale = QLocale::system());

} // namespace platform
