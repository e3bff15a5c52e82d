#pragma once

#include <QList>

class QAction;
class QContextMenuEvent;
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

/// Opens `menu` where `event` asks for it. A menu opened from the keyboard
/// (the Menu key, Shift+F10) starts with its first item that can be chosen
/// active, as keyboard menus do elsewhere, so that a screen reader says it
/// at once and Enter chooses it; one opened by the mouse starts with none.
void popUp(QMenu &menu, const QContextMenuEvent &event);

} // namespace window
