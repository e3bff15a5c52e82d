/*
 * Keeps the SVG's rendering in m_drawn and reuses it while size and pixel ratio match, so that
 * paintEvent calls renderer() only on a mismatch.
 */
#include "window/Picture.h"

#include <QImage>
#include <QPainter>

namespace window {

Picture::Picture(const QString &resource, QWidget *parent) : QWidget(parent), m_resource(resource)
{}

QSvgRenderer &Picture::renderer() const
{
    if (!m_renderer) {
        m_renderer.emplace(m_resource);
        m_renderer->setAspectRatioMode(Qt::KeepAspectRatio);
    }
    return *m_renderer;
}

void Picture::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // A 16 by 13 widget at ratio 1.5 needs 24 by 20 pixels, as 19.5 rounds up.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pixels.isEmpty()) {
        return;
    }
    if (m_drawn.size() != pixels || m_drawn.devicePixelRatio() != ratio) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Set before the painter opens, so that it works in the widget's logical units.
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer().render(&painter, QRectF(QPointF(), size()));
        painter.end();
        m_drawn = QPixmap::fromImage(image);
    }
    QPainter(this).drawPixmap(0, 0, m_drawn);
}

} // namespace window
