#include "window/Form1.h"

#include "window/Accessibility.h"

#include "FakeShellExecute.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QTest>

#include <map>

using fee::FeeField;
using window::Form1;
using window::installAccessibility;

Q_DECLARE_METATYPE(fee::FeeField)

namespace {

const fee::NumberSeparators english{".", ","};
testing::FakeShellExecute idleShell;

// A desktop with a dark theme: the boxes' base is dark, unlike the form's
// own white beneath them.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return palette;
}

// The box as a surface of `ratio` device pixels to each pixel shows it.
QImage pictureOf(QWidget *box, qreal ratio)
{
    QImage picture((QSizeF(box->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    box->render(&picture);
    return picture;
}

} // namespace

// The amount boxes are painted from panels drawn once.
class TestBoxPainting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void boxesLookAsTheStyleDrawsThem_data();
    void boxesLookAsTheStyleDrawsThem();
    void aNewPaletteIsDrawnAgain();
};

void TestBoxPainting::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installAccessibility();
    // A caret that never blinks is in the same state in every picture.
    QApplication::setCursorFlashTime(0);
}

void TestBoxPainting::cleanup()
{
    QApplication::setPalette(QPalette());
}

void TestBoxPainting::boxesLookAsTheStyleDrawsThem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("an amount typed") << u"1234.5"_qs << QPalette() << 1.0;
    QTest::newRow("nothing typed") << QString() << QPalette() << 1.0;
    QTest::newRow("an amount typed on a dark desktop") << u"1234.5"_qs << darkPalette() << 1.0;
    QTest::newRow("an amount typed at two device pixels a pixel")
        << u"1234.5"_qs << QPalette() << 2.0;
}

// Each box, painted through the window's panel pictures, against the same
// box painted by the application's style itself: the same pixels. The
// boxes share the pictures, so a box given another's (the focused net's, or
// a smaller box's) shows.
void TestBoxPainting::boxesLookAsTheStyleDrawsThem()
{
    QFETCH(QString, typed);
    QFETCH(QPalette, desktop);
    QFETCH(qreal, ratio);

    QApplication::setPalette(desktop);
    Form1 form(english, 15, 15, idleShell);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClicks(form.box(FeeField::net), typed);
    QVERIFY(form.box(FeeField::net)->hasFocus());

    std::map<FeeField, QImage> cached;
    for (const FeeField field : fee::kAllFields) {
        cached[field] = pictureOf(form.box(field), ratio);
    }
    for (const FeeField field : fee::kAllFields) {
        QLineEdit *box = form.box(field);
        box->setStyle(QApplication::style());
        QVERIFY2(pictureOf(box, ratio) == cached[field], fee::fieldName(field).data());
    }
}

// A desktop that changes its colours while the window is open.
void TestBoxPainting::aNewPaletteIsDrawnAgain()
{
    Form1 form(english, 15, 15, idleShell);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLineEdit *box = form.box(FeeField::brut);
    const QImage before = box->grab().toImage();

    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::yellow);
    palette.setColor(QPalette::Shadow, Qt::darkBlue);
    box->setPalette(palette);
    const QImage cached = box->grab().toImage();
    box->setStyle(QApplication::style());
    const QImage drawn = box->grab().toImage();
    QVERIFY(drawn != before);
    QVERIFY(cached == drawn);
}

QTEST_MAIN(TestBoxPainting)
#include "tst_boxpainting.moc"
