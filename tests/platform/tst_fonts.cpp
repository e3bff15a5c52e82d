/*
 * Checks that windowFont() turns points into whole pixels for a given number of twips per pixel,
 * and that its bold flag reaches the font Qt really picks.
 */
#include "platform/Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using platform::FontFace;

// Lets FontFace travel through a test table column and QFETCH.
Q_DECLARE_METATYPE(platform::FontFace)

class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeFollowsTheTwipsPerPixel_data();
    void sizeFollowsTheTwipsPerPixel();
    void boldIsDrawnBold_data();
    void boldIsDrawnBold();
};

// A point is 20 twips, so the size is points * 20 / twipsPerPixel, rounded: 8.25 gives 165 twips,
// which is 11 pixels at 15 and 13.75, so 14, at 12.
void TestFonts::sizeFollowsTheTwipsPerPixel_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("twipsPerPixel");
    QTest::addColumn<int>("pixels");

    QTest::newRow("the form font at 96 dpi") << 8.25 << 15 << 11;
    QTest::newRow("the form font at 120 dpi") << 8.25 << 12 << 14;
    QTest::newRow("the grand total at 96 dpi") << 9.75 << 15 << 13;
    QTest::newRow("the grand total at 120 dpi") << 9.75 << 12 << 16;
    QTest::newRow("the address at 120 dpi") << 6.75 << 12 << 11;
    QTest::newRow("the banner at 120 dpi") << 14.25 << 12 << 24;
}

void TestFonts::sizeFollowsTheTwipsPerPixel()
{
    QFETCH(double, points);
    QFETCH(int, twipsPerPixel);
    QFETCH(int, pixels);
    QCOMPARE(platform::windowFont(FontFace::tahoma, points, false, twipsPerPixel).pixelSize(),
             pixels);
}

void TestFonts::boldIsDrawnBold_data()
{
    QTest::addColumn<FontFace>("face");

    QTest::newRow("the captions' tahoma") << FontFace::tahoma;
    QTest::newRow("the grand total's ms sans serif") << FontFace::msSansSerif;
}

void TestFonts::boldIsDrawnBold()
{
    QFETCH(FontFace, face);
    // QFontInfo describes the font that was matched, not the one requested, so a face without a
    // usable bold would show here.
    QVERIFY(QFontInfo(platform::windowFont(face, 9.75, true, 15)).bold());
    QVERIFY(!QFontInfo(platform::windowFont(face, 9.75, false, 15)).bold());
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
