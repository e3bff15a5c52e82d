// control-places DPI: where the calculator window puts each of its controls
// on a screen of DPI dots per inch, one control a line as
//
//     NAME LEFT TOP WIDTH HEIGHT
//
// in the window's pixels, preceded by the window itself as "Form1 0 0 WIDTH
// HEIGHT". The places are the real window's: the tool builds Form1 from the
// layout table with the ratio the program takes at that dpi and reads back
// each control's geometry, so a test that clicks a control by name follows
// the layout wherever it moves, labels sized to their text included.
#include "fee/NumberSeparators.h"
#include "platform/DesktopShellExecute.h"
#include "platform/Twips.h"
#include "window/Form1.h"
#include "window/Layout.h"

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

using window::Form1;

namespace {

void printPlace(QStringView name, const QRect &place)
{
    std::printf("%s %d %d %d %d\n", name.toUtf8().constData(), place.x(), place.y(), place.width(),
                place.height());
}

} // namespace

int main(int argc, char **argv)
{
    char *end = nullptr;
    const double dpi = argc == 2 ? std::strtod(argv[1], &end) : 0.0;
    if (argc != 2 || end == argv[1] || *end != '\0') {
        std::fprintf(stderr, "usage: %s DPI\n", argc > 0 ? argv[0] : "control-places");
        return 2;
    }

    // The places need no display; offscreen measures text with the same fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const platform::TwipsPerPixel ratio = platform::screenTwipsPerPixel(dpi, dpi);
    QApplication::setFont(Form1::boxFont(ratio.y));
    const Form1 form(fee::NumberSeparators{".", ","}, ratio.x, ratio.y, platform::desktopShell());

    printPlace(u"Form1", QRect(QPoint(0, 0), form.size()));
    for (const layout::Control &control : layout::kControls) {
        printPlace(control.name, form.control(layout::ControlName(control))->geometry());
    }
    return 0;
}
