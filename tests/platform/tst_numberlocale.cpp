#include "platform/NumberLocale.h"

#include <QTest>

class TestNumberLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void separators_data();
    void separators();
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
    QCOMPARE(QString::fromStdString(separators.decimal), decimal);
    QCOMPARE(QString::fromStdString(separators.group), group);
}

QTEST_APPLESS_MAIN(TestNumberLocale)
#include "tst_numberlocale.moc"
