/*
 * Checks the arithmetic from twips to pixels: the rounding rule, spans built on it, and the whole
 * number of twips per pixel taken from a dpi. The tests pass plain numbers except for the last,
 * which reads the primary screen and so needs a GUI application.
 */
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
    void ratioIsWholeAndValidated_data();
    void ratioIsWholeAndValidated();
    void screenRatioComesFromItsLogicalDpi();
};

// An exact half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; other fractions go to
// the nearest whole number.
void TestTwips::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");

    QTest::newRow("a half rounds down to even") << 2.5 << 2;
    QTest::newRow("a half rounds up to even") << 3.5 << 4;
    QTest::newRow("a negative half rounds to even") << -2.5 << -2;
    QTest::newRow("a quarter rounds down") << 331.25 << 331;
    QTest::newRow("three quarters round up") << 13.75 << 14;
    QTest::newRow("three quarters below an odd number round up to it") << 12.75 << 13;
    QTest::newRow("a half below an odd number rounds down to even") << 12.5 << 12;
    QTest::newRow("not a number gives zero") << std::numeric_limits<double>::quiet_NaN() << 0;
    // Infinity is treated like a value that is not a number, while a finite value that is too
    // large, such as 1e12, is clamped.
    QTest::newRow("infinity gives zero") << std::numeric_limits<double>::infinity() << 0;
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
    // A span's length has to come from its rounded ends. At 14 twips, 1200 falls on pixel 86 and
    // 1560 on 111, so the length is 25; rounding 360 / 14 by itself would give 26 and overlap the
    // next box by one pixel.
    QCOMPARE(net.start + net.length, stopaj.start);
    const platform::PixelSpan left = platform::pixelSpan(0, 1320, twipsPerPixel);
    const platform::PixelSpan rest = platform::pixelSpan(1320, 3975 - 1320, twipsPerPixel);
    // Two neighbours must add up to the whole: at 14 twips 94 and 190 pixels make 284, the rounded
    // 3975 / 14.
    QCOMPARE(left.length + rest.length, platform::pixelSpan(0, 3975, twipsPerPixel).length);
}

// An inch is 1440 twips, so the ratio is 1440 / dpi rounded to a whole number, and 15 where the
// dpi is unusable.
void TestTwips::ratioIsWholeAndValidated_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("twipsPerPixel");

    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("96 dpi") << 96.0 << 15;
    QTest::newRow("120 dpi") << 120.0 << 12;
    QTest::newRow("144 dpi") << 144.0 << 10;
    QTest::newRow("100 dpi rounds 14.4 down") << 100.0 << 14;
    // The division may land just beside 13 in floating point, so cutting off the fraction could
    // give 12.
    QTest::newRow("a dpi of 1440 / 13 gives 13") << 1440.0 / 13.0 << 13;
    // 1440 / 5000 is about 0.29 and would round to 0, which could not serve as a divisor; 1 is the
    // lowest ratio.
    QTest::newRow("a dpi past 2880 still gives 1") << 5000.0 << 1;
    QTest::newRow("zero dpi gives 96 dpi's") << 0.0 << 15;
    QTest::newRow("a negative dpi gives 96 dpi's") << -120.0 << 15;
    QTest::newRow("not a number gives 96 dpi's") << std::numeric_limits<double>::quiet_NaN() << 15;
    // Dividing by infinity gives 0, so without the check this would end up as the minimum 1
    // instead of 15.
    QTest::newRow("an infinite dpi gives 96 dpi's") << inf << 15;
    QTest::newRow("a negative infinite dpi gives 96 dpi's") << -inf << 15;
}

void TestTwips::ratioIsWholeAndValidated()
{
    QFETCH(double, dpi);
    QFETCH(int, twipsPerPixel);
    // Each direction on its own: a bad one leaves the other as it is.
    const platform::TwipsPerPixel alongX = platform::screenTwipsPerPixel(dpi, 120.0);
    // The other direction stays at 120 dpi, so its 12 also shows that the fallback to 15 does not
    // spread to it.
    QCOMPARE(alongX.x, twipsPerPixel);
    QCOMPARE(alongX.y, 12);
    const platform::TwipsPerPixel alongY = platform::screenTwipsPerPixel(120.0, dpi);
    QCOMPARE(alongY.x, 12);
    QCOMPARE(alongY.y, twipsPerPixel);
}

void TestTwips::screenRatioComesFromItsLogicalDpi()
{
    // The test runs on the offscreen platform at its 96 dpi.
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // Settles the premise first: on a screen with another dpi the test stops here and not at the
    // ratio.
    QCOMPARE(screen->logicalDotsPerInchX(), 96.0);
    QCOMPARE(screen->logicalDotsPerInchY(), 96.0);
    const platform::TwipsPerPixel ratio = platform::screenTwipsPerPixel(screen);
    QCOMPARE(ratio.x, 15);
    QCOMPARE(ratio.y, 15);
    // No screen at all gives the 96 dpi ratio in both directions.
    const platform::TwipsPerPixel none = platform::screenTwipsPerPixel(nullptr);
    QCOMPARE(none.x, 15);
    QCOMPARE(none.y, 15);
}

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
