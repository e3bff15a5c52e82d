#include "window/Form1.h"

#include "window/Accessibility.h"

#include "FakeShellExecute.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <map>

using fee::FeeField;
using window::Form1;
using window::installAccessibility;

Q_DECLARE_METATYPE(fee::FeeField)

namespace {

const fee::NumberSeparators english{".", ","};
testing::FakeShellExecute idleShell;

} // namespace

// The amount boxes are painted from panels drawn once.
class TestBoxPainting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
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

void TestBoxPainting::boxesLookAsTheStyleDrawsThem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("an amount typed") << u"1234.5"_qs;
    QTest::newRow("nothing typed") << QString();
}

// Each box, painted through the window's panel pictures, against the same
// box painted by the application's style itself: the same pixels. The
// boxes share the pictures, so a box given another's (the focused net's, or
// a smaller box's) shows.
void TestBoxPainting::boxesLookAsTheStyleDrawsThem()
{
    QFETCH(QString, typed);

    Form1 form(english, 15, 15, idleShell);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClicks(form.box(FeeField::net), typed);
    QVERIFY(form.box(FeeField::net)->hasFocus());

    std::map<FeeField, QImage> cached;
    for (const FeeField field : fee::kAllFields) {
        cached[field] = form.box(field)->grab().toImage();
    }
    for (const FeeField field : fee::kAllFields) {
        QLineEdit *box = form.box(field);
        box->setStyle(QApplication::style());
        QVERIFY2(box->grab().toImage() == cached[field], fee::fieldName(field).data());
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
