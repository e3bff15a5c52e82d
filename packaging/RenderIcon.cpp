// Build tool: renders the program's SVG icon into one PNG of the hicolor theme.
//
//   tovel-render-icon assets/icon.svg 48 icons/48x48/apps/example.tovelajans.TovelAjans.png
//
// The icon is rendered by the same SVG renderer that draws the window, so the
// menu shows what the window's own icon shows.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "tovel-render-icon: " << message << '\n';
    return 1;
}

bool fullyTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // A build step never has a display; text in the picture still needs a
    // font database, which only a GUI application provides.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    const QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 4) {
        return fail(QStringLiteral("usage: tovel-render-icon SVG SIZE PNG"));
    }
    bool sizeOk = false;
    const int size = args.at(2).toInt(&sizeOk);
    if (!sizeOk || size < 1 || size > 1024) {
        return fail(QStringLiteral("bad size: ") + args.at(2));
    }

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        return fail(QStringLiteral("cannot read ") + args.at(1));
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    // An SVG feature the renderer skips silently would otherwise ship as an
    // invisible icon.
    if (fullyTransparent(image)) {
        return fail(args.at(1) + QStringLiteral(" renders to nothing"));
    }

    const QString output = args.at(3);
    if (!QDir().mkpath(QFileInfo(output).absolutePath())) {
        return fail(QStringLiteral("cannot create the folder of ") + output);
    }
    if (!image.save(output, "PNG")) {
        return fail(QStringLiteral("cannot write ") + output);
    }
    return 0;
}
