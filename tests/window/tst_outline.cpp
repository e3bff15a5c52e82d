/*
 * Checks how the window's pixel size is worked out from twips, which pixels its rounded outline
 * keeps, and how a server's extension reply is read. Each test takes its rows from the function of
 * the same name ending in _data, and Qt Test runs it once per row. The tests share no state and
 * show no window, so they can run in any order.
 */
#include "window/Outline.h"

#include "platform/WindowShape.h"

#include <QTest>

#include <xcb/xproto.h>

#include <optional>

Q_DECLARE_METATYPE(std::optional<bool>)
using window::outlineSize;
using window::roundedOutline;

class TestOutline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeFromTwips_data();
    void sizeFromTwips();
    void cornersAreRounded_data();
    void cornersAreRounded();
    void onlyAServerWithTheShapeExtensionCutsIt_data();
    void onlyAServerWithTheShapeExtensionCutsIt();
};

void TestOutline::sizeFromTwips_data()
{
    QTest::addColumn<int>("twipsPerPixelX");
    QTest::addColumn<int>("twipsPerPixelY");
    QTest::addColumn<QSize>("size");

    QTest::newRow("15 twips per pixel, 96 dpi") << 15 << 15 << QSize(265, 337);
    QTest::newRow("12 twips per pixel, 120 dpi, quarters rounded down")
        << 12 << 12 << QSize(331, 421);
    // 3975 / 14 is about 283.93 and goes up to 284, while 5055 / 14 is about 361.07 and goes down
    // to 361.
    QTest::newRow("14 twips per pixel rounds each side to nearest") << 14 << 14 << QSize(284, 361);
    // Both sides fall on a half here: 397.5 gives 398 and 505.5 gives 506.
    QTest::newRow("10 twips per pixel, 144 dpi, a half rounded to even")
        << 10 << 10 << QSize(398, 506);
    // Unequal ratios expose a mix-up of the axes: swapped, they would give 331 by 337.
    QTest::newRow("the width follows the x ratio and the height the y ratio")
        << 15 << 12 << QSize(265, 421);
}

void TestOutline::sizeFromTwips()
{
    QFETCH(int, twipsPerPixelX);
    QFETCH(int, twipsPerPixelY);
    QFETCH(QSize, size);
    QCOMPARE(outlineSize(3975, 5055, twipsPerPixelX, twipsPerPixelY), size);
}

void TestOutline::cornersAreRounded_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("the window at 96 dpi") << QSize(265, 337);
    QTest::newRow("the window at 120 dpi") << QSize(331, 421);
}

void TestOutline::cornersAreRounded()
{
    QFETCH(QSize, size);
    const QRegion outline = roundedOutline(size);
    // Pixels count from 0, so the last column of a 265 wide outline is 264.
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;

    QCOMPARE(outline.boundingRect(), QRect(QPoint(0, 0), size));
    // The 40 × 40 ellipse leaves each edge straight from 20 pixels in.
    for (const QPoint inside : {QPoint(20, 0), QPoint(0, 20), QPoint(right - 20, bottom),
                                QPoint(right, bottom - 20), QPoint(6, 6)}) {
        QVERIFY2(outline.contains(inside),
                 qPrintable(QString::number(inside.x()) + u',' + QString::number(inside.y())));
    }
    // With the corner ellipse centred at (20, 20), (3, 3) is about 24 away, beyond its radius of
    // 20, while (6, 6) above is about 19.8 away and stays in.
    for (const QPoint cut : {QPoint(0, 0), QPoint(3, 3), QPoint(right, 0), QPoint(0, bottom),
                             QPoint(right - 3, bottom - 3)}) {
        QVERIFY2(!outline.contains(cut),
                 qPrintable(QString::number(cut.x()) + u',' + QString::number(cut.y())));
    }
    // The four corners mirror each other pixel for pixel.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool in = outline.contains(QPoint(x, y));
            QCOMPARE(outline.contains(QPoint(right - x, y)), in);
            QCOMPARE(outline.contains(QPoint(x, bottom - y)), in);
            QCOMPARE(outline.contains(QPoint(right - x, bottom - y)), in);
        }
    }
}

// Where the server cannot cut the window, the window gives itself the
// outline as a mask instead; it must not believe itself cut.
void TestOutline::onlyAServerWithTheShapeExtensionCutsIt_data()
{
    QTest::addColumn<std::optional<bool>>("present");
    QTest::addColumn<bool>("cut");

    QTest::newRow("a server with the extension") << std::optional<bool>(true) << true;
    QTest::newRow("a server that answers it has no such extension")
        << std::optional<bool>(false) << false;
    QTest::newRow("no answer") << std::optional<bool>() << false;
}

void TestOutline::onlyAServerWithTheShapeExtensionCutsIt()
{
    QFETCH(std::optional<bool>, present);
    QFETCH(bool, cut);

    xcb_query_extension_reply_t answer{};
    // This asks whether there was an answer at all, not what it said; an empty optional reaches
    // the call below as a null pointer.
    if (present) {
        answer.present = *present ? 1 : 0;
    }
    QCOMPARE(platform::shapeExtensionPresent(present ? &answer : nullptr), cut);
}

// No application object is created, so a test added here must not need one, as a widget would.
QTEST_APPLESS_MAIN(TestOutline)
#include "tst_outline.moc"
