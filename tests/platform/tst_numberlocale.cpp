/*
 * Checks what numberSeparators() and currencyMarkers() derive from a QLocale. Each row passes its
 * locale explicitly, so the results do not depend on the machine's settings, and the strings come
 * back as std::string and are compared as QString.
 */
#include "platform/NumberLocale.h"

#include <QTest>

class TestNumberLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void separators_data();
    void separators();
    void currencyMarkers_data();
    void currencyMarkers();
};

void TestNumberLocale::separators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");

    QTest::newRow("english (united states)")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "."
        << ",";
    QTest::newRow("turkish") << QLocale(QLocale::Turkish, QLocale::Turkey) << ","
                             << ".";
    QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany) << ","
                            << ".";
    QTest::newRow("c locale") << QLocale::c() << "."
                              << ",";
}

void TestNumberLocale::separators()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    const fee::NumberSeparators separators = platform::numberSeparators(locale);
    // fromStdString() reads UTF-8, so the separators and the markers below have to be encoded that
    // way.
    QCOMPARE(QString::fromStdString(separators.decimal), decimal);
    QCOMPARE(QString::fromStdString(separators.group), group);
}

// The order is part of the expectation: the locale's own sign, its currency code, then TL and the
// lira sign. In Turkish the lira sign is already first, so it is not repeated at the end; the C
// locale has neither sign nor code, and no empty entries stand in for them.
void TestNumberLocale::currencyMarkers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("markers");

    QTest::newRow("english (united states)") << QLocale(QLocale::English, QLocale::UnitedStates)
                                             << QStringList{u"$"_qs, u"USD"_qs, u"TL"_qs, u"₺"_qs};
    QTest::newRow("turkish, whose sign is the lira's once")
        << QLocale(QLocale::Turkish, QLocale::Turkey) << QStringList{u"₺"_qs, u"TRY"_qs, u"TL"_qs};
    QTest::newRow("c locale, which has no currency")
        << QLocale::c() << QStringList{u"TL"_qs, u"₺"_qs};
}

void TestNumberLocale::currencyMarkers()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, markers);
    QStringList found;
    for (const std::string &marker : platform::currencyMarkers(locale)) {
        found << QString::fromStdString(marker);
    }
    // Comparing whole lists catches a duplicate, an empty marker or a changed order, not just a
    // missing one.
    QCOMPARE(found, markers);
}

QTEST_APPLESS_MAIN(TestNumberLocale)
#include "tst_numberlocale.moc"
