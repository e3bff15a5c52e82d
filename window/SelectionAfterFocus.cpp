#include "window/SelectionAfterFocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>

namespace window {

namespace {

bool byTheKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

SelectionAfterFocus::SelectionAfterFocus(QLineEdit *box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
}

bool SelectionAfterFocus::eventFilter(QObject *watched, QEvent *event)
{
    const bool focusIn = event->type() == QEvent::FocusIn;
    if (watched != m_box || m_resending || (!focusIn && event->type() != QEvent::FocusOut)) {
        return false;
    }
    const auto *focus = static_cast<QFocusEvent *>(event);
    if (!byTheKeyboard(focus->reason())) {
        return false;
    }
    // The line edit gets the same change for a reason it neither selects
    // nor deselects for, and does that once the toolkit has told of the focus.
    QFocusEvent quiet(event->type(), focusIn ? Qt::OtherFocusReason : Qt::ActiveWindowFocusReason);
    m_resending = true;
    QCoreApplication::sendEvent(m_box, &quiet);
    m_resending = false;
    QLineEdit *box = m_box;
    QMetaObject::invokeMethod(
        box,
        [box, focusIn] {
            if (box->hasFocus() != focusIn) {
                return;
            }
            if (!focusIn) {
                box->deselect();
            } else if (!box->hasSelectedText()) {
                box->selectAll();
            }
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace window
