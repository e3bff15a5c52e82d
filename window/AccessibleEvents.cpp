#include "window/AccessibleEvents.h"

#include "window/AmountBox.h"

#include <QAccessible>

namespace window {

namespace {

// The handler that was installed before ours, or none: the bridge's turn.
QAccessible::UpdateHandler g_next = nullptr;

bool concernsTheTextOnly(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
        return true;
    default:
        return false;
    }
}

// The window's focus widget rather than the application's: the box the user
// types in stays it while a menu is open or another window is active.
bool spared(const QAccessibleEvent &event)
{
    if (!concernsTheTextOnly(event.type())) {
        return false;
    }
    const auto *box = qobject_cast<const AmountBox *>(event.object());
    return box != nullptr && box->window()->focusWidget() != box;
}

void passOn(QAccessibleEvent *event)
{
    if (spared(*event)) {
        return;
    }
    if (g_next != nullptr) {
        g_next(event);
        return;
    }
    // The toolkit hands an event to the platform's bridge only while no
    // handler is installed; whatever is installed now (ours, or one put in
    // front of it) is put back once the bridge has it. An event raised while
    // the bridge sends would reach it unsorted, but the bridge changes no
    // box's text.
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

} // namespace

void installAccessibleEvents()
{
    static const bool installed = [] {
        g_next = QAccessible::installUpdateHandler(passOn);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace window
