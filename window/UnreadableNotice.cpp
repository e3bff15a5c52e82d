#include "window/UnreadableNotice.h"

#include "window/AmountBox.h"

#include <QAccessible>

namespace window {

UnreadableNotice::UnreadableNotice(AmountBox *box) : QObject(box), m_box(box)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPause);
    connect(&m_pause, &QTimer::timeout, this, &UnreadableNotice::announce);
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

// Every change starts the pause again, until the user stops; what the text
// is then is read from the box's mark, which is set by then whichever of the
// two slots ran first.
void UnreadableNotice::textChanged()
{
    m_pause.start();
}

void UnreadableNotice::announce()
{
    if (m_box->mark() != AmountMark::unreadable) {
        setShown(false);
        return;
    }
    // Only the box the user is in speaks: the others' marks are heard when
    // the user reaches them, as their descriptions.
    if (m_box->hasFocus()) {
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
