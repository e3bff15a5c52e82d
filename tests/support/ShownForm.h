#pragma once

// The window as the box suites drive it: shown in a pinned locale, with the
// accessibility the program installs, its link wired to a shell that opens
// nothing, and pasted into through its boxes' own menu.

#include "platform/NumberLocale.h"
#include "window/Accessibility.h"
#include "window/Form1.h"

#include "FakeShellExecute.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <memory>

namespace testing {

/// The shell of a window whose link no test clicks.
inline FakeShellExecute &idleShell()
{
    static FakeShellExecute shell;
    return shell;
}

/// Shows `form` and tells whether it was exposed.
[[nodiscard]] inline bool show(QWidget &form)
{
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

/// Form1 shown with `locale`'s separators and currency marks, `locale` also
/// made the default, as the user's locale is the whole program's; null
/// if the window was never exposed.
inline std::unique_ptr<window::Form1> shownForm(const QLocale &locale)
{
    QLocale::setDefault(locale);
    window::installAccessibility();
    auto form =
        std::make_unique<window::Form1>(platform::amountLocale(locale), 15, 15, idleShell());
    return show(*form) ? std::move(form) : nullptr;
}

/// Puts `text` on the clipboard and pastes it into `box` with Shift+Insert,
/// the keyboard's paste, a key that types no character.
inline void pasteFromTheKeyboard(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Insert, QString(), Qt::ShiftModifier);
}

/// Pastes the clipboard into `box` through its own context menu, opened
/// with the right button and its Paste chosen with the menu's mnemonic, as
/// a user does it; false if no menu opened or it did not close.
inline bool pasteThroughContextMenu(window::Form1 &form, QLineEdit *box)
{
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, box->geometry().center());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return false;
    }
    QTest::keyClick(menu, Qt::Key_P);
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
}

} // namespace testing
