#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

// The calculator's window without the calculator: a frameless 265 x 337
// window with its seven boxes and twelve labels at the same places, and no
// font, picture, lock or behaviour of the program's own. What this costs to
// start is what Qt Widgets itself costs; bench/startup measures the program
// against it.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("baseline"));
    window.setFixedSize(265, 337);

    const std::array boxes{QRect(88, 224, 161, 24), QRect(88, 200, 161, 19),
                           QRect(88, 176, 161, 19), QRect(88, 152, 161, 19),
                           QRect(88, 104, 161, 19), QRect(88, 128, 161, 19),
                           QRect(88, 80, 161, 19)};
    for (const QRect &place : boxes) {
        auto *box = new QLineEdit(&window);
        box->setGeometry(place);
        box->setAlignment(Qt::AlignRight);
    }

    struct Caption
    {
        QRect place;
        const char16_t *text;
    };
    const std::array captions{
        Caption{{229, 18, 7, 13}, u"X"},         Caption{{136, 256, 97, 25}, u"web"},
        Caption{{32, 304, 193, 25}, u"address"}, Caption{{152, 288, 89, 25}, u"phone 2"},
        Caption{{152, 272, 89, 25}, u"phone 1"}, Caption{{0, 32, 265, 22}, u"BANNER   "},
        Caption{{9, 230, 70, 13}, u"Total"},     Caption{{9, 202, 21, 13}, u"Tax"},
        Caption{{9, 179, 66, 13}, u"Subtotal"},  Caption{{9, 155, 72, 13}, u"Fee"},
        Caption{{9, 105, 37, 13}, u"Levy"},      Caption{{9, 130, 24, 13}, u"Gross"},
    };
    for (const Caption &caption : captions) {
        auto *label = new QLabel(QString::fromUtf16(caption.text), &window);
        label->setGeometry(caption.place);
    }

    window.show();
    return QApplication::exec();
}
