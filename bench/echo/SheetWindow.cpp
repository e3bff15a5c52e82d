#include <QApplication>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

// The calculator's sheet in plain Qt: seven line edits at the boxes' places,
// and every change typed into the first writes the six others from it by the
// sheet's rates, with two decimals. No filter, no marks, nothing of the
// program's own accessibility: what Qt itself sends for a key that rewrites
// six boxes.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("sheet"));
    window.setFixedSize(265, 337);

    const std::array places{QRect(88, 80, 161, 19),  QRect(88, 104, 161, 19),
                            QRect(88, 128, 161, 19), QRect(88, 152, 161, 19),
                            QRect(88, 176, 161, 19), QRect(88, 200, 161, 19),
                            QRect(88, 224, 161, 24)};
    const std::array names{u"Net", u"Brut", u"Stopaj", u"Ajans", u"Toplam", u"Kdv", u"Genel"};
    std::array<QLineEdit *, places.size()> boxes{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        boxes[i] = new QLineEdit(&window);
        boxes[i]->setGeometry(places[i]);
        boxes[i]->setAlignment(Qt::AlignRight);
        boxes[i]->setAccessibleName(QString::fromUtf16(names[i]));
    }

    QObject::connect(boxes[0], &QLineEdit::textEdited, &window, [&boxes](const QString &text) {
        bool reads = false;
        const double net = text.toDouble(&reads);
        if (!reads) {
            return;
        }
        const double brut = net / 0.8;
        const double stopaj = brut - net;
        const double ajans = net * 0.2;
        const double toplam = net + stopaj + ajans;
        const double kdv = toplam * 0.18;
        const std::array derived{brut, stopaj, ajans, toplam, kdv, toplam + kdv};
        for (std::size_t i = 0; i < derived.size(); ++i) {
            boxes[i + 1]->setText(QString::number(derived[i], 'f', 2));
        }
    });

    window.show();
    return QApplication::exec();
}
