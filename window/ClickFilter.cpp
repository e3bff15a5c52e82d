#include "window/ClickFilter.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QWidget>

namespace window {

ClickFilter::ClickFilter(QWidget *target, Role role, const QKeySequence &key)
    : QObject(target), m_target(target), m_role(role), m_key(key)
{
    target->installEventFilter(this);
    if (!key.isEmpty()) {
        target->setToolTip(target->accessibleName() + QStringLiteral(" (") +
                           key.toString(QKeySequence::NativeText) + u')');
    }
    if (!announcesButton()) {
        return;
    }
    // An interface made before the widget became clickable would go on
    // reporting a label or a picture; dropping it lets the factory make the button's.
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(target);
    if (known && known->role() != QAccessible::Button) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    }
}

ClickFilter *ClickFilter::of(const QObject *widget)
{
    return widget ? widget->findChild<ClickFilter *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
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

} // namespace window
