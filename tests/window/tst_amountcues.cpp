// What an amount box tells a user who does not see its colours or who
// pressed a key that does nothing: the marks' tool tips and their slant, and
// the bell for a discarded key.

#include "platform/Bell.h"
#include "platform/NumberLocale.h"
#include "window/AmountBox.h"
#include "window/AmountMark.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QTest>

#include <vector>

using window::AmountBox;
using window::AmountMark;

Q_DECLARE_METATYPE(AmountMark)

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale turkish(QLocale::Turkish, QLocale::Turkey);

class CountingBell final : public platform::Bell
{
public:
    void ring() override { ++rings; }

    int rings = 0;
};

// A box as the window has it: its own font and size, holding `text`.
void prepare(AmountBox &box, const QString &text)
{
    box.setFont(QFont(u"DejaVu Sans"_qs, 9));
    box.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box.resize(161, 19);
    box.setText(text);
}

// Where the box's picture is drawn in anything but the empty box's colour,
// whatever that colour is: the same text drawn in another colour has the same
// shape, as it has in a greyscale picture of it.
std::vector<bool> shapeOf(const QImage &picture, const QImage &empty)
{
    std::vector<bool> inked;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            inked.push_back(qGray(picture.pixel(x, y)) != qGray(empty.pixel(x, y)));
        }
    }
    return inked;
}

QImage pictureOf(AmountBox &box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestAmountCues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksAreSeenWithoutColour_data();
    void marksAreSeenWithoutColour();
    void onlyDiscardedKeysRingTheBell_data();
    void onlyDiscardedKeysRingTheBell();
    void movingOnRingsNothing();
};

void TestAmountCues::marksAreSeenWithoutColour_data()
{
    QTest::addColumn<AmountMark>("mark");
    QTest::addColumn<QString>("tip");

    QTest::newRow("no amount") << AmountMark::unreadable << u"Tutar okunamadı"_qs;
    QTest::newRow("out of date") << AmountMark::stale << u"Güncel değil"_qs;
}

// 12.5 reads in English and is no amount in Turkish: the same digits in the
// same face, marked and not.
void TestAmountCues::marksAreSeenWithoutColour()
{
    QFETCH(AmountMark, mark);
    QFETCH(QString, tip);

    AmountBox empty(platform::amountLocale(english), nullptr);
    prepare(empty, QString());
    AmountBox plain(platform::amountLocale(english), nullptr);
    prepare(plain, u"12.5"_qs);
    AmountBox marked(platform::amountLocale(mark == AmountMark::unreadable ? turkish : english),
                     nullptr);
    prepare(marked, u"12.5"_qs);
    marked.setStale(mark == AmountMark::stale);
    QCOMPARE(plain.mark(), AmountMark::current);
    QCOMPARE(marked.mark(), mark);
    QCOMPARE(plain.toolTip(), QString());
    QCOMPARE(marked.toolTip(), tip);

    const QImage background = pictureOf(empty);
    const std::vector<bool> plainShape = shapeOf(pictureOf(plain), background);
    QVERIFY(std::count(plainShape.begin(), plainShape.end(), true) > 20);
    // The measure sees no colour: the plain text in the marked colour has
    // the plain text's shape.
    AmountBox recoloured(platform::amountLocale(english), nullptr);
    prepare(recoloured, u"12.5"_qs);
    QPalette palette = recoloured.palette();
    palette.setColor(QPalette::Text, marked.palette().color(QPalette::Text));
    recoloured.setPalette(palette);
    QCOMPARE(shapeOf(pictureOf(recoloured), background), plainShape);

    QVERIFY2(shapeOf(pictureOf(marked), background) != plainShape,
             "the marked box looks like the plain one once its colours are gone");

    // Once the mark goes, so do its tip and its look.
    if (mark == AmountMark::stale) {
        marked.setStale(false);
    } else {
        marked.setText(QString());
        marked.setText(u"12,5"_qs);
    }
    QCOMPARE(marked.mark(), AmountMark::current);
    QCOMPARE(marked.toolTip(), QString());
    QVERIFY(!marked.font().italic());
}

void TestAmountCues::onlyDiscardedKeysRingTheBell_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("rings");
    QTest::addColumn<QString>("after");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;

    // The box holds 12,5 with the cursor after the 2; the text after the key.
    QTest::newRow("a digit") << turkish << int(Qt::Key_7) << u"7"_qs << none << 0 << u"127,5"_qs;
    QTest::newRow("the decimal comma")
        << turkish << int(Qt::Key_Comma) << u","_qs << none << 0 << u"12,,5"_qs;
    QTest::newRow("the full stop")
        << turkish << int(Qt::Key_Period) << u"."_qs << none << 0 << u"12.,5"_qs;
    QTest::newRow("the keypad's decimal key")
        << turkish << int(Qt::Key_Period) << u"."_qs << keypad << 0 << u"12,,5"_qs;
    QTest::newRow("backspace") << turkish << int(Qt::Key_Backspace) << u"\b"_qs << none << 0
                               << u"1,5"_qs;
    QTest::newRow("delete, with the code X11 gives it")
        << turkish << int(Qt::Key_Delete) << u"\x7f"_qs << none << 0 << u"125"_qs;
    QTest::newRow("left") << turkish << int(Qt::Key_Left) << QString() << none << 0 << u"12,5"_qs;
    QTest::newRow("right") << turkish << int(Qt::Key_Right) << QString() << none << 0 << u"12,5"_qs;
    QTest::newRow("home") << turkish << int(Qt::Key_Home) << QString() << none << 0 << u"12,5"_qs;
    QTest::newRow("end") << turkish << int(Qt::Key_End) << QString() << none << 0 << u"12,5"_qs;
    QTest::newRow("shift+home selects")
        << turkish << int(Qt::Key_Home) << QString() << shift << 0 << u"12,5"_qs;
    QTest::newRow("shift+insert pastes")
        << turkish << int(Qt::Key_Insert) << QString() << shift << 0 << u"1299,5"_qs;
    QTest::newRow("ctrl+insert copies")
        << turkish << int(Qt::Key_Insert) << QString() << ctrl << 0 << u"12,5"_qs;
    QTest::newRow("the keypad's plus")
        << turkish << int(Qt::Key_Plus) << u"+"_qs << keypad << 1 << u"12,5"_qs;
    QTest::newRow("the keypad's minus")
        << turkish << int(Qt::Key_Minus) << u"-"_qs << keypad << 1 << u"12,5"_qs;
    QTest::newRow("a letter") << turkish << int(Qt::Key_A) << u"a"_qs << none << 1 << u"12,5"_qs;
    QTest::newRow("a blank") << turkish << int(Qt::Key_Space) << u" "_qs << none << 1 << u"12,5"_qs;
    QTest::newRow("enter") << turkish << int(Qt::Key_Return) << u"\r"_qs << none << 1 << u"12,5"_qs;
    QTest::newRow("ctrl+c, reported with no text")
        << turkish << int(Qt::Key_C) << QString() << ctrl << 1 << u"12,5"_qs;
    QTest::newRow("ctrl+v with its control code")
        << turkish << int(Qt::Key_V) << u"\x16"_qs << ctrl << 1 << u"12,5"_qs;
    QTest::newRow("ctrl+backspace, which deletes no word")
        << turkish << int(Qt::Key_Backspace) << u"\b"_qs << ctrl << 1 << u"12,5"_qs;
    // On an English desktop the comma groups and is kept; the keypad's
    // decimal key types the full stop.
    QTest::newRow("english comma")
        << english << int(Qt::Key_Comma) << u","_qs << none << 0 << u"12,,5"_qs;
    QTest::newRow("english keypad decimal key")
        << english << int(Qt::Key_Comma) << u","_qs << keypad << 0 << u"12.,5"_qs;
    QTest::newRow("english letter")
        << english << int(Qt::Key_X) << u"x"_qs << none << 1 << u"12,5"_qs;
    QTest::newRow("a key typing a digit and a letter rings once")
        << turkish << int(Qt::Key_5) << u"5a"_qs << none << 1 << u"125,5"_qs;
}

void TestAmountCues::onlyDiscardedKeysRingTheBell()
{
    QFETCH(QLocale, locale);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, rings);
    QFETCH(QString, after);

    CountingBell bell;
    AmountBox box(platform::amountLocale(locale), nullptr, bell);
    box.setText(u"12,5"_qs);
    box.setCursorPosition(2);
    QApplication::clipboard()->setText(u"99"_qs);
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(key), text, modifiers);
    QCOMPARE(box.text(), after);
    QCOMPARE(bell.rings, rings);
}

// Tab and Shift+Tab take the focus on, which is what they are for.
void TestAmountCues::movingOnRingsNothing()
{
    CountingBell bell;
    QWidget window;
    auto *first = new AmountBox(platform::amountLocale(turkish), &window, bell);
    auto *second = new AmountBox(platform::amountLocale(turkish), &window, bell);
    second->move(0, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(bell.rings, 0);
}

QTEST_MAIN(TestAmountCues)
#include "tst_amountcues.moc"
