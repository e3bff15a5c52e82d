#include "window/UnreadableNotice.h"

#include "fee/AmountPrefix.h"
#include "window/AmountBox.h"

namespace window {

UnreadableNotice::UnreadableNotice(AmountBox *box) : Announcement(box), m_box(box)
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

std::chrono::milliseconds UnreadableNotice::waiting() const
{
    return m_pause.isActive() ? m_pause.intervalAsDuration() : std::chrono::milliseconds{0};
}

std::chrono::milliseconds UnreadableNotice::left() const
{
    return m_pause.isActive() ? m_pause.remainingTimeAsDuration() : std::chrono::milliseconds{0};
}

// Every change starts the pause again, until the user stops. The box's own
// handling of the change ran first (it connects before anything else is
// made for it), so its mark is the new text's; it is read again when the
// pause ends.
void UnreadableNotice::textChanged()
{
    const bool onTheWay = m_box->mark() == AmountMark::unreadable &&
                          fee::MayBecomeAmount(m_box->text().toStdString(), m_box->separators());
    m_pause.start(onTheWay ? kLongPause : kPause);
}

void UnreadableNotice::announce()
{
    if (m_box->mark() != AmountMark::unreadable) {
        withdraw();
        return;
    }
    // Only the box the user is in speaks, and once: the others' marks are
    // heard when the user reaches them, as their descriptions.
    if (m_box->hasFocus() && !isShown()) {
        say(m_box->accessibleDescription());
    }
}

} // namespace window
