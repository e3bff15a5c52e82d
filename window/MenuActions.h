#pragma once

#include <QList>

class QAction;
class QMenu;

namespace window {

/// Adds to `menu` an item of its own for each of `actions`, showing the same
/// text and key and triggering the action when chosen.
///
/// A menu item's accessible object is kept by its action and belongs to
/// the first menu that showed it; with one action shared by menus that are
/// made and deleted each time they open, a screen reader finds the item dead
/// the next time and says nothing of it. An item that lives and dies with its
/// menu is spoken in every menu, every time.
///
///     auto *menu = new QMenu(this);
///     addActionsOfItsOwn(*menu, actions());
///     menu->setAttribute(Qt::WA_DeleteOnClose);
void addActionsOfItsOwn(QMenu &menu, const QList<QAction *> &actions);

} // namespace window
