#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace platform {

bool loadQtTranslations(QTranslator &translator, const QLocale &locale)
{
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void installQtTranslations(const QLocale &locale)
{
    // The window is laid out at fixed places; a translation into a
    // right-to-left language would otherwise mirror the alignment of its
    // captions and amounts.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    auto translator = std::make_unique<QTranslator>();
    if (!loadQtTranslations(*translator, locale)) {
        return;
    }
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

} // namespace platform
