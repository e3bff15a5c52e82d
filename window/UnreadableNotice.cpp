#include "window/UnreadableNotice.h"

#include "window/AmountBox.h"

#include <QAccessible>

namespace window {

UnreadableNotice::UnreadableNotice(AmountBox *box) : QObject(box), m_box(box)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPause);
    connect(&m_pause, &QTimer::timeout, this, &UnreadableNotice::announce);
    // The box marks its text on the same signal, connected before this one.
    connect(box, &QLineEdit::textChanged, this, &UnreadableNotice::textChanged);
}

UnreadableNotice *UnreadableNotice::of(const QObject *box)
{
    return box == nullptr
               ? nullptr
               : box->findChild<UnreadableNotice *>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget *UnreadableNotice::box() const
{
    return m_box;
}

QString UnreadableNotice::message() const
{
    return m_box->accessibleDescription();
}

void UnreadableNotice::textChanged()
{
    if (m_box->isUnreadable()) {
        // Every change starts the pause again, until the user stops.
        m_pause.start();
        return;
    }
    m_pause.stop();
    setShown(false);
}

void UnreadableNotice::announce()
{
    // Only the box the user is in speaks: the others' marks are heard when
    // the user reaches them, as their descriptions.
    if (m_box->isUnreadable() && m_box->hasFocus()) {
        setShown(true);
    }
}

void UnreadableNotice::setShown(bool shown)
{
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    QAccessibleEvent event(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

} // namespace window
