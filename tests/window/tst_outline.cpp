#include "window/Form1.h"
#include "window/Outline.h"

#include "platform/WindowShape.h"

#include "FakeShellExecute.h"
#include "SheetCases.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <xcb/xproto.h>

#include <functional>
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
    void windowIsCutAndPaintedInItsOwnPixels_data();
    void windowIsCutAndPaintedInItsOwnPixels();
};

namespace {

using Profile = QList<int>;

// How many pixels the outline leaves out at the left end of each of the
// first 25 rows, the top-left corner's profile; empty if the four corners
// do not mirror each other. `in` tells whether a pixel is inside.
Profile cornerProfile(QSize size, const std::function<bool(int, int)> &in)
{
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    Profile profile;
    for (int y = 0; y < 25; ++y) {
        int inset = 0;
        while (inset < size.width() / 2 && !in(inset, y)) {
            ++inset;
        }
        for (int x = 0; x <= inset && x < size.width() / 2; ++x) {
            const bool inside = x == inset;
            if (in(right - x, y) != inside || in(x, bottom - y) != inside ||
                in(right - x, bottom - y) != inside) {
                return {};
            }
        }
        profile << inset;
    }
    return profile;
}

// A quarter of the 40-pixel ellipse that cuts the window's corners in the
// pixels of its surface: the first row keeps 16 pixels out, and the edge is
// straight from row 16 on.
const Profile kDeviceCorner{16, 12, 10, 9, 7, 6, 5, 4, 4, 3, 2, 2, 1,
                            1,  1,  1,  0, 0, 0, 0, 0, 0, 0, 0, 0};

} // namespace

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

// Where the window system takes a mask (offscreen, Wayland), it is in
// logical pixels and cut by an ellipse of half as many of them at a ratio
// of 2; the background is painted in the surface's own pixels, so that its
// corners are the 40-pixel ellipse's at every ratio. tst_outline_scaled runs
// the suite at a ratio of 2.
void TestOutline::windowIsCutAndPaintedInItsOwnPixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<Profile>("maskCorner");

    QTest::newRow("at a device pixel ratio of 1") << 1.0 << QSize(265, 337) << kDeviceCorner;
    QTest::newRow("at a device pixel ratio of 2")
        << 2.0 << QSize(530, 674)
        << Profile{7, 5, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void TestOutline::windowIsCutAndPaintedInItsOwnPixels()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, surface);
    QFETCH(Profile, maskCorner);

    if (qGuiApp->devicePixelRatio() != ratio) {
        QSKIP("the suite runs at another device pixel ratio");
    }
    testing::FakeShellExecute shell;
    window::Form1 form(testing::kEnglish, 15, 15, shell);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), ratio);
    QCOMPARE(form.size(), QSize(265, 337));

    const QRegion mask = form.mask();
    QCOMPARE(mask.boundingRect(), QRect(QPoint(0, 0), form.size()));
    QCOMPARE(
        cornerProfile(form.size(), [&mask](int x, int y) { return mask.contains(QPoint(x, y)); }),
        maskCorner);

    const QImage picture = form.grab().toImage();
    QCOMPARE(picture.size(), surface);
    QCOMPARE(
        cornerProfile(surface,
                      [&picture](int x, int y) { return picture.pixelColor(x, y).alpha() != 0; }),
        kDeviceCorner);
    // Inside the cut, the background itself.
    QCOMPARE(picture.pixelColor(kDeviceCorner.front(), 0), QColor(Qt::white));
}

QTEST_MAIN(TestOutline)
#include "tst_outline.moc"
