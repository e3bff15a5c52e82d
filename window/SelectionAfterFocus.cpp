#include "window/SelectionAfterFocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>

namespace window {

SelectionAfterFocus::SelectionAfterFocus(QLineEdit *box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
}

bool SelectionAfterFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || m_resending || event->type() != QEvent::FocusIn) {
        return false;
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason) {
        return false;
    }
    // The line edit gets the focus for a reason it does not select for, and
    // selects once the toolkit has told of the focus.
    QFocusEvent quiet(QEvent::FocusIn, Qt::OtherFocusReason);
    m_resending = true;
    QCoreApplication::sendEvent(m_box, &quiet);
    m_resending = false;
    QLineEdit *box = m_box;
    QMetaObject::invokeMethod(
        box,
        [box] {
            if (box->hasFocus() && !box->hasSelectedText()) {
                box->selectAll();
            }
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace window
