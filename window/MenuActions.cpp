#include "window/MenuActions.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace window {

void addActionsOfItsOwn(QMenu &menu, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction *own = menu.addAction(action->icon(), action->text());
        // While the menu is open its window is the active one, and the key
        // works there as the action's own does everywhere else.
        own->setShortcut(action->shortcut());
        own->setShortcutContext(action->shortcutContext());
        own->setEnabled(action->isEnabled());
        QObject::connect(own, &QAction::triggered, action, &QAction::trigger);
    }
}

void popUp(QMenu &menu, const QContextMenuEvent &event)
{
    menu.popup(event.globalPos());
    if (event.reason() != QContextMenuEvent::Keyboard) {
        return;
    }
    for (QAction *action : menu.actions()) {
        if (!action->isSeparator() && action->isVisible() && action->isEnabled()) {
            menu.setActiveAction(action);
            return;
        }
    }
}

} // namespace window
