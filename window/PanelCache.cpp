#include "window/PanelCache.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>

namespace window {

// A style of the application's kind of its own: a proxy takes ownership of
// its base style, so it cannot be given the application's.
PanelCache::PanelCache() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void PanelCache::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    // The surface the pixels land on, which need not be the widget: a box
    // rendered into a picture of another pixel ratio paints into that
    // picture, and the panel must be drawn at the picture's ratio.
    const QPaintDevice *surface =
        painter->paintEngine() != nullptr ? painter->paintEngine()->paintDevice() : nullptr;
    if (element != PE_PanelLineEdit || frame == nullptr || widget == nullptr ||
        widget->parentWidget() == nullptr || surface == nullptr ||
        !painter->transform().isIdentity() || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }

    const Key key{option->rect.size(),
                  surface->devicePixelRatioF(),
                  option->state,
                  option->palette,
                  widget->parentWidget()->palette().color(QPalette::Window).rgba(),
                  option->direction,
                  frame->lineWidth,
                  frame->midLineWidth};
    auto found = std::find_if(m_panels.begin(), m_panels.end(),
                              [&key](const Panel &panel) { return panel.key == key; });
    if (found == m_panels.end()) {
        QImage picture((QSizeF(key.size) * key.pixelRatio).toSize(),
                       QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(key.pixelRatio);
        picture.fill(QColor::fromRgba(key.backdrop));
        QPainter drawing(&picture);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTopLeft({0, 0});
        QProxyStyle::drawPrimitive(element, &atOrigin, &drawing, widget);
        drawing.end();
        if (m_panels.size() == kPanels) {
            m_panels.erase(m_panels.begin());
        }
        m_panels.push_back({key, std::move(picture)});
        found = m_panels.end() - 1;
    }
    painter->drawImage(option->rect.topLeft(), found->picture);
}

} // namespace window
