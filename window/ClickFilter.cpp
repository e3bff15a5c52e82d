#include "window/ClickFilter.h"

#include <QMouseEvent>
#include <QWidget>

ClickFilter::ClickFilter(QWidget *target) : QObject(target), m_target(target)
{
    target->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The second press of a double click is a double click, not a second click.
        m_pressed = mouse->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const bool click = m_pressed && m_target->rect().contains(mouse->position().toPoint());
            m_pressed = false;
            if (click) {
                Q_EMIT clicked();
            }
        }
        return true;
    }
    default:
        return false;
    }
}
