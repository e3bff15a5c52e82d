#pragma once

#include "fee/AmountLocale.h"
#include "platform/Bell.h"
#include "window/AmountMark.h"
#include "window/BoxState.h"
#include "window/UndoBound.h"

#include <QLineEdit>
#include <QPalette>
#include <QPointer>

class QAction;

namespace window {

/// One of the seven amount boxes. Every character typed into it, by a key
/// press or committed by an input method, goes through fee::FilterAmountKey
/// first. A paste, a cut or Delete through the context menu, a paste or a
/// cut from the keyboard (Shift+Insert, Shift+Delete), a middle-button paste
/// and an assistive tool's edit (AmountAccessible) bypass the filter.
///
/// The program writes a box's text with write() and only so; any other
/// change of the text is the user's edit, whoever made it and through
/// whichever call. The box works out what the edit amounts to, in this
/// order, and then says so with amountEdited():
///  1. A text the box had to cut short is never read, whatever the user
///     then edits in it, until it is emptied or replaced whole: no amount is
///     that long, and what the cut left says nothing of what was meant.
///  2. An edit that brings in characters no key types came from another
///     program: a paste, or a tool. Where the text is one amount with its
///     blanks, its line break, its currency sign or code, or its no-break
///     spaces between digit groups (fee::PastedAmount), the box shows that
///     amount instead, as the same edit. A later edit of a text that still
///     holds such characters is the user's own, and is read as it stands.
///  3. The line edit's own undo history is kept within its bound (UndoBound).
///  4. The marks are brought up to date.
/// Undo and Redo in the box's menu are the sheet's (setUndoActions()): a box
/// gives its state (state()) and takes it back (restore()).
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
/// disabled text colour and says "Güncel değil", unless it is empty: an
/// empty box shows nothing that could be out of date. A text that is no
/// amount keeps its dark red all the same. A marked text is also drawn in
/// italics, which a user who cannot tell the colours apart, or a greyscale
/// picture of the window, still tells from an upright, current one.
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

    /// An edit of the user's, as the box saw it.
    struct Edit
    {
        /// The box as it was before the edit.
        BoxState before;
        /// One character typed or taken away, which the next may join.
        bool typing = false;
    };

    /// The program's own write: shows `text`, which is no edit of the
    /// user's and raises no amountEdited().
    void write(const QString &text);
    /// The box as it is now.
    BoxState state() const;
    /// Shows `state` again, as the program's write, the cursor and the
    /// selection where they stood.
    void restore(const BoxState &state);
    /// The last edit of the user's; while amountEdited() is handled, the one
    /// it tells of.
    const Edit &lastEdit() const { return m_lastEdit; }

    /// The Undo and Redo items of the box's menu trigger these, and are
    /// enabled as they are; without them the items are the line edit's own.
    void setUndoActions(QAction *undo, QAction *redo);

    /// What the text is to the sheet: no amount outranks out of date.
    AmountMark mark() const;
    /// The separators the box reads and writes amounts with.
    const fee::NumberSeparators &separators() const { return m_locale.separators; }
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
    void onChanged();
    void rememberCaret();
    void placeCaret(int anchor, int cursor);
    void takeFromTheSheet(QAction &item);
    bool cleanPaste();
    void emptyOwnHistory();
    bool updateMarks();
    void showMarks();

    fee::AmountLocale m_locale;
    platform::Bell &m_bell;
    UndoBound m_undoBound;
    // The text as the box last showed it, and where the cursor and the
    // selection's other end stood in it: what the next edit starts from.
    QString m_shown;
    int m_anchor = 0;
    int m_cursor = 0;
    Edit m_lastEdit;
    QPointer<QAction> m_undo;
    QPointer<QAction> m_redo;
    bool m_cut = false;
    bool m_empty = true;
    bool m_unreadable = false;
    bool m_stale = false;
    bool m_showsMark = false;
    // The look without any mark, kept while one shows.
    QPalette m_plainPalette;
    QString m_plainDescription;
};

} // namespace window
