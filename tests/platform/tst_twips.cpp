#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <limits>

class TestTwips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void spansMeetWhereTheirTwipsMeet_data();
    void spansMeetWhereTheirTwipsMeet();
    void screenRatioComesFromItsLogicalDpi();
};

void TestTwips::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");

    QTest::newRow("a half rounds down to even") << 2.5 << 2;
    QTest::newRow("a half rounds up to even") << 3.5 << 4;
    QTest::newRow("a negative half rounds to even") << -2.5 << -2;
    QTest::newRow("a quarter rounds down") << 331.25 << 331;
    QTest::newRow("three quarters round up") << 13.75 << 14;
    QTest::newRow("not a number gives zero") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("beyond the int range is clamped") << 1e12 << std::numeric_limits<int>::max();
}

void TestTwips::roundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(platform::roundHalfEven(value), rounded);
}

void TestTwips::spansMeetWhereTheirTwipsMeet_data()
{
    QTest::addColumn<int>("twipsPerPixel");

    QTest::newRow("15 twips per pixel") << 15;
    QTest::newRow("12 twips per pixel") << 12;
    QTest::newRow("14 twips per pixel") << 14;
}

void TestTwips::spansMeetWhereTheirTwipsMeet()
{
    QFETCH(int, twipsPerPixel);
    // The boxes of the net and the withholding, 360 twips apart, and the window's width.
    const platform::PixelSpan net = platform::pixelSpan(1200, 360, twipsPerPixel);
    const platform::PixelSpan stopaj = platform::pixelSpan(1560, 285, twipsPerPixel);
    QCOMPARE(net.start + net.length, stopaj.start);
    const platform::PixelSpan left = platform::pixelSpan(0, 1320, twipsPerPixel);
    const platform::PixelSpan rest = platform::pixelSpan(1320, 3975 - 1320, twipsPerPixel);
    QCOMPARE(left.length + rest.length, platform::pixelSpan(0, 3975, twipsPerPixel).length);
}

void TestTwips::screenRatioComesFromItsLogicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const platform::TwipsPerPixel ratio = platform::screenTwipsPerPixel(screen);
    // The offscreen screen has 96 dpi, 15 twips to the pixel.
    QCOMPARE(screen->logicalDotsPerInchX(), 96.0);
    QCOMPARE(ratio.x, 15.0);
    QCOMPARE(screen->logicalDotsPerInchY(), 96.0);
    QCOMPARE(ratio.y, 15.0);
    const platform::TwipsPerPixel none = platform::screenTwipsPerPixel(nullptr);
    QCOMPARE(none.x, 15.0);
    QCOMPARE(none.y, 15.0);
}

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
