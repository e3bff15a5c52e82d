#pragma once

#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QRgb>
#include <QSize>
#include <QStyle>

#include <vector>

namespace window {

/// The application's style, except that it draws the panel of a line edit
/// (its base and frame) once for each size, state and palette and then
/// copies that picture. The frame is a stroked, anti-aliased rounded
/// rectangle, which costs several times what the box's text does; the
/// amount boxes are repainted seven at a time, each time the sheet changes.
///
/// The picture is drawn over the colour of the box's parent's window, as
/// the box's own paint would be, so that copying it gives the same pixels:
/// this style is for widgets whose parent fills its window colour beneath
/// them.
class PanelCache final : public QProxyStyle
{
    Q_OBJECT

public:
    PanelCache();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    struct Key
    {
        QSize size;
        qreal pixelRatio;
        QStyle::State state;
        QPalette palette;
        QRgb backdrop;
        Qt::LayoutDirection direction;
        int lineWidth;
        int midLineWidth;
        bool operator==(const Key &) const = default;
    };
    struct Panel
    {
        Key key;
        QImage picture;
    };

    // The boxes share pictures: a box is in one of a few states (focused or
    // not, its size), and a handful of pictures covers them. Each widget's
    // palette is a copy of its own, so palettes are compared by their colours.
    static constexpr std::size_t kPanels = 8;
    mutable std::vector<Panel> m_panels;
};

} // namespace window
