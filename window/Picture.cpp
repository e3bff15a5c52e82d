#include "window/Picture.h"

#include <QPainter>

Picture::Picture(const QString &resource, QWidget *parent) : QWidget(parent), m_renderer(resource)
{
    m_renderer.setAspectRatioMode(Qt::KeepAspectRatio);
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&painter, QRectF(rect()));
}
