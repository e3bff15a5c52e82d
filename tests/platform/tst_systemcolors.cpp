/*
 * Checks how formColor() turns a 32-bit colour value into a QColor, from the value's own bytes or,
 * with the top bit set, from an index of system colours.
 */
#include "platform/SystemColors.h"

#include <QTest>

class TestSystemColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colors_data();
    void colors();
};

void TestSystemColors::colors_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("color");

    // A desktop palette whose highlight no default would match.
    QTest::newRow("a fixed colour stores blue in its high byte")
        << quint32(0x00400000) << QColor(0x00, 0x00, 0x40);
    // The bytes run blue, green, red from high to low, the reverse of QColor's arguments: 0x0000C0
    // has red 0xC0.
    QTest::newRow("a fixed colour stores red in its low byte")
        << quint32(0x000000C0) << QColor(0xC0, 0x00, 0x00);
    QTest::newRow("grey") << quint32(0x00808080) << QColor(0x80, 0x80, 0x80);
    // The low byte is the index, here 0x0D, and the expected colour is the one colors() puts in
    // the palette.
    QTest::newRow("the highlight follows the desktop palette")
        << quint32(0x8000000D) << QColor(0x12, 0x34, 0x56);
    QTest::newRow("the inactive title bar takes the windows default")
        << quint32(0x80000003) << QColor(0xBF, 0xCD, 0xDB);
    // Index 0xFF lies beyond the known colours and must give black rather than a read past a
    // table.
    QTest::newRow("a system colour past the last one is black")
        << quint32(0x800000FF) << QColor(Qt::black);
}

void TestSystemColors::colors()
{
    QFETCH(quint32, value);
    QFETCH(QColor, color);

    QPalette desktop;
    desktop.setColor(QPalette::Highlight, QColor(0x12, 0x34, 0x56));
    QCOMPARE(platform::formColor(value, desktop), color);
}

QTEST_MAIN(TestSystemColors)
#include "tst_systemcolors.moc"
