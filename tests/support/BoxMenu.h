#pragma once

// A box's context menu as a user drives it: opened with the right button,
// an item chosen with the arrow keys' highlight and Return.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace testing {

/// Opens the context menu of `box` in `window` and chooses the item whose
/// label (without its key) is `label`, the line edit's own in Qt's words
/// (QLineEdit::tr("&Undo")), if it is enabled; otherwise closes the menu.
/// Tells whether the item was enabled, or nothing if no menu opened, the
/// menu had no such item, or it did not close.
inline std::optional<bool> chooseFromBoxMenu(QWidget &window, QLineEdit *box, const QString &label)
{
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                      box->mapTo(&window, box->rect().center()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return std::nullopt;
    }
    QAction *item = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == label) {
            item = action;
        }
    }
    const std::optional<bool> enabled =
        item == nullptr ? std::nullopt : std::optional<bool>(item->isEnabled());
    if (enabled.value_or(false)) {
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        menu->close();
    }
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; })) {
        return std::nullopt;
    }
    return enabled;
}

inline std::optional<bool> undoFromBoxMenu(QWidget &window, QLineEdit *box)
{
    return chooseFromBoxMenu(window, box, QLineEdit::tr("&Undo"));
}

inline std::optional<bool> redoFromBoxMenu(QWidget &window, QLineEdit *box)
{
    return chooseFromBoxMenu(window, box, QLineEdit::tr("&Redo"));
}

} // namespace testing
