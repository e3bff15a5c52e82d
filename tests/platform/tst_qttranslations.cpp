/*
 * Checks that Qt's own texts follow the locale, using the Paste entry of a line edit's context
 * menu as the sample. The menu fetches its texts when it is created, so a translator has to be
 * installed before pasteEntry() is called.
 */
#include "platform/QtTranslations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The text of the Paste entry of a line edit's own context menu, without
// its shortcut.
QString pasteEntry()
{
    QLineEdit box;
    box.setText(QStringLiteral("1"));
    // The caller owns the menu this returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    // Undo, Redo, Cut, Copy, Paste, Delete, Select All, between separators.
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator()) {
            // A shortcut may follow the text after a tab; the part before it is kept.
            entries << action->text().section(u'\t', 0, 0);
        }
    }
    // Paste is the fifth entry, index 4. With fewer entries value() gives an empty string, which
    // fails the comparison instead of reading past the end.
    return entries.value(4);
}

} // namespace

class TestQtTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contextMenuSpeaksTheLocalesLanguage_data();
    void contextMenuSpeaksTheLocalesLanguage();
    void windowStaysLeftToRight();
};

void TestQtTranslations::contextMenuSpeaksTheLocalesLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("paste");

    QTest::newRow("turkish") << QLocale(QLocale::Turkish, QLocale::Turkey) << true
                             << QStringLiteral("Ya&pıştır");
    QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany) << true
                            << QStringLiteral("Einf&ügen");
    QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates) << true
                             << QStringLiteral("&Paste");
    // Nothing is loaded, so the menu keeps its English source text; the English row shows the same
    // text but reports true.
    QTest::newRow("a language qt has no translation for")
        << QLocale(QLocale::Esperanto) << false << QStringLiteral("&Paste");
}

void TestQtTranslations::contextMenuSpeaksTheLocalesLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, loaded);
    QFETCH(QString, paste);

    // Its destructor takes it out of the application, so the next row starts untranslated.
    QTranslator translator;
    QCOMPARE(platform::loadQtTranslations(translator, locale), loaded);
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(pasteEntry(), paste);
}

void TestQtTranslations::windowStaysLeftToRight()
{
    platform::installQtTranslations(QLocale(QLocale::Arabic, QLocale::Egypt));
    // Proves that the Arabic texts were loaded; without them the direction below would be left to
    // right anyway and the check would show nothing.
    QVERIFY(pasteEntry() != QStringLiteral("&Paste"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
