#include <QApplication>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

// A key and nothing more: a frameless window of the calculator's size with one
// line edit where net is, which shows what is typed and derives nothing. What
// a key costs here, with a screen reader listening or not, is what a key in a
// single Qt text field costs; bench/a11y measures the program against it.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("echo"));
    window.setFixedSize(265, 337);

    auto *box = new QLineEdit(&window);
    box->setGeometry(QRect(88, 80, 161, 19));
    box->setAlignment(Qt::AlignRight);
    box->setAccessibleName(QStringLiteral("Net"));

    window.show();
    return QApplication::exec();
}
