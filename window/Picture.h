#pragma once

#include <QSvgRenderer>
#include <QWidget>

/// A picture of the window, drawn from an SVG resource into the whole of its
/// rectangle at paint time, so it is sharp at any device pixel ratio. It
/// takes no mouse events itself: a press on it reaches the form, which knows
/// not to move the window for it.
class Picture final : public QWidget
{
    Q_OBJECT

public:
    Picture(const QString &resource, QWidget *parent);

    /// True when the resource held a picture that can be drawn.
    bool isValid() const { return m_renderer.isValid(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer m_renderer;
};
