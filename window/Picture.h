#pragma once

#include <QPixmap>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

#include <optional>

namespace window {

/// A picture of the window, drawn from an SVG resource into the whole of its
/// rectangle (keeping its aspect ratio) at the device's own pixel density,
/// so it is sharp at any device pixel ratio. It takes no mouse events
/// itself: a press on it reaches the form, which knows not to move the
/// window for it.
///
/// The SVG is read at the first paint, not when the window is built, and
/// drawn again only when the picture's size or pixel ratio changes.
class Picture final : public QWidget
{
    Q_OBJECT

public:
    Picture(const QString &resource, QWidget *parent);

    /// True when the resource holds a picture that can be drawn.
    bool isValid() const { return renderer().isValid(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The SVG, read at the first call; reading and drawing change nothing
    // the picture shows, so a const picture may do both.
    QSvgRenderer &renderer() const;

    QString m_resource;
    mutable std::optional<QSvgRenderer> m_renderer;
    QPixmap m_drawn;
};

} // namespace window
