#pragma once

#include "fee/AmountLocale.h"
#include "platform/Bell.h"
#include "window/AmountMark.h"
#include "window/UndoBound.h"

#include <QLineEdit>
#include <QPalette>

namespace window {

/// One of the seven amount boxes. Every character typed into it, by a key
/// press or committed by an input method, goes through fee::FilterAmountKey
/// first. A paste, a cut or an undo through the context menu, a paste or a
/// cut from the keyboard (Shift+Insert, Shift+Delete) and a middle-button
/// paste bypass the filter. Whatever the user changes, the box works out
/// what the edit amounts to, in this order, and then says so with
/// amountEdited():
///  1. A text pasted from another program is read as an amount where it is
///     one with its blanks, its line break, its currency sign or code, or
///     its no-break spaces between digit groups (fee::PastedAmount), and the
///     box then shows that amount, by an edit that Undo takes back. A paste
///     the box had to cut short is never read: no amount is that long.
///  2. The undo history is kept within its bound (UndoBound).
///  3. The marks are brought up to date.
/// Writing the text with setText() raises no amountEdited().
///
/// A key whose characters the filter discards (a letter, the keypad's +, a
/// Ctrl chord such as Ctrl+C) rings `bell`, so that it is not taken to have
/// worked; a key the box keeps, and an editing or moving key, never does.
///
/// The keypad's decimal key types the locale's decimal separator with any
/// keyboard layout.
///
/// A text that is neither empty nor an amount is shown in the window's dark
/// red, and the box's accessible description and tool tip say "Tutar
/// okunamadı", until the text reads again or is emptied, however it changed.
/// A box the window marks as out of date shows its text in the palette's
/// disabled text colour and says "Güncel değil"; a text that is no amount
/// keeps its dark red all the same. A marked text is also drawn in italics,
/// which a user who cannot tell the colours apart, or a greyscale picture of
/// the window, still tells from an upright, current one.
///
/// A double click selects the whole amount. The context menu is the line
/// edit's own, showing only keys that work in a box, followed by the box's
/// actions (QWidget::actions()), each as an item of the menu's own.
/// Shift+F10 opens it, as the Menu key does.
class AmountBox final : public QLineEdit
{
    Q_OBJECT

public:
    /// `locale` gives the separators the box's amounts are read with and
    /// the currency marks a paste may carry; `bell`, which must outlive the
    /// box, is rung for a key the box discards.
    AmountBox(const fee::AmountLocale &locale, QWidget *parent,
              platform::Bell &bell = platform::desktopBell());

    /// The separators the box's amounts are read with.
    const fee::NumberSeparators &separators() const { return m_locale.separators; }
    /// What the text is to the sheet: no amount outranks out of date.
    AmountMark mark() const;
    /// Shows the text as belonging to an earlier state of the sheet, or not.
    void setStale(bool stale);

Q_SIGNALS:
    /// The user changed the text; `reads` tells whether it now holds an
    /// amount (an empty box holds none).
    void amountEdited(bool reads);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool kept(QChar character) const;
    bool allKept(const QString &text) const;
    QString insertable(const QString &text) const;
    void onEdited();
    void onChanged();
    bool cleanPaste(const QString &before);
    bool updateMarks();
    void showMarks();

    fee::AmountLocale m_locale;
    platform::Bell &m_bell;
    UndoBound m_undoBound;
    // The text as the box last showed it, which an edit started from.
    QString m_shown;
    // Set while the box handles an edit, so that the text change announced
    // right after it is not taken for one the program made.
    bool m_editing = false;
    bool m_unreadable = false;
    bool m_stale = false;
    bool m_showsMark = false;
    // The look without any mark, kept while one shows.
    QPalette m_plainPalette;
    QString m_plainDescription;
};

} // namespace window
