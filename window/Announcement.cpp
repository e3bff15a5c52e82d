/*
 * Voices a message by sending accessibility show and hide events when the shown state flips.
 */
#include "window/Announcement.h"

#include <QAccessible>
#include <QWidget>

namespace window {

Announcement::Announcement(QWidget *owner) : QObject(owner), m_owner(owner) {}

void Announcement::say(const QString &message)
{
    setShown(false);
    // Changed while hidden, so the show event finds the new text.
    m_message = message;
    setShown(true);
    Q_EMIT said(message);
}

void Announcement::withdraw()
{
    setShown(false);
}

void Announcement::setShown(bool shown)
{
    if (shown == m_shown) {
        return;
    }
    // Set before the event, whose handlers may ask isShown().
    m_shown = shown;
    QAccessibleEvent event(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

} // namespace window
