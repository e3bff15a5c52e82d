#pragma once

#include <QObject>

class QWidget;

/// Gives a widget that has no click of its own (a label, a picture) a
/// `clicked` signal: a left press on it followed by a left release inside it.
/// The press stays with the widget, so it never reaches the form underneath.
///
///     connect(new ClickFilter(eraser), &ClickFilter::clicked, this, &Form1::clearSheet);
class ClickFilter final : public QObject
{
    Q_OBJECT

public:
    /// Watches `target` and belongs to it.
    explicit ClickFilter(QWidget *target);

Q_SIGNALS:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target;
    bool m_pressed = false;
};
