#include "window/Picture.h"

#include <QImage>
#include <QLocale>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

using window::Picture;

namespace {

// The part of the picture that is not fully transparent, in its own pixels.
// Drawn without a background: grab() would show the parent's through it.
QRectF drawnPart(Picture &picture)
{
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    picture.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QRect part;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0) {
                part |= QRect(x, y, 1, 1);
            }
        }
    }
    return QRectF(part);
}

// Where a picture of `resource` sits in a widget of `size`: as large as it
// fits, keeping its aspect ratio, in the middle.
QRectF fittedBox(const QString &resource, QSize size)
{
    const QSizeF fitted =
        QSvgRenderer(resource).viewBoxF().size().scaled(size, Qt::KeepAspectRatio);
    return {QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
            fitted};
}

// `part` of the box `from`, moved and scaled into the box `to`.
QRectF carried(const QRectF &part, const QRectF &from, const QRectF &to)
{
    const qreal scale = to.width() / from.width();
    return {to.topLeft() + (part.topLeft() - from.topLeft()) * scale, part.size() * scale};
}

bool near(const QRectF &a, const QRectF &b)
{
    constexpr qreal kPixels = 2;
    return std::abs(a.left() - b.left()) <= kPixels && std::abs(a.top() - b.top()) <= kPixels &&
           std::abs(a.right() - b.right()) <= kPixels &&
           std::abs(a.bottom() - b.bottom()) <= kPixels;
}

QString text(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void drawingFollowsTheSize_data();
    void drawingFollowsTheSize();
};

void TestPicture::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestPicture::drawingFollowsTheSize_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");

    QTest::newRow("the logo grown to twice its size")
        << u":/assets/logo.svg"_qs << QSize(31, 35) << QSize(62, 70);
    QTest::newRow("the eraser shrunk to a third")
        << u":/assets/eraser.svg"_qs << QSize(48, 39) << QSize(16, 13);
    QTest::newRow("the telephone widened stays as high and moves to the middle")
        << u":/assets/telephone.svg"_qs << QSize(28, 22) << QSize(84, 22);
}

// The picture is drawn once and kept; a stale copy would stay at its old
// size and place when the picture's own size changes.
void TestPicture::drawingFollowsTheSize()
{
    QFETCH(QString, resource);
    QFETCH(QSize, first);
    QFETCH(QSize, second);

    QWidget host;
    host.resize(100, 100);
    auto *picture = new Picture(resource, &host);
    QVERIFY(picture->isValid());
    picture->resize(first);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QRectF before = drawnPart(*picture);
    QVERIFY2(!before.isEmpty(), "nothing drawn");
    QVERIFY2(fittedBox(resource, first).adjusted(-1, -1, 1, 1).contains(before),
             qPrintable(text(before)));

    picture->resize(second);
    const QRectF after = drawnPart(*picture);
    const QRectF expected =
        carried(before, fittedBox(resource, first), fittedBox(resource, second));
    QVERIFY2(near(after, expected),
             qPrintable(text(after) + u" drawn, "_qs + text(expected) + u" expected"_qs));
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
