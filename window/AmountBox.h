#pragma once

#include "fee/NumberSeparators.h"

#include <QLineEdit>
#include <QPalette>

#include <string>
#include <vector>

namespace window {

/// One of the seven amount boxes. Every character typed into it, by a key
/// press or committed by an input method, goes through fee::FilterAmountKey
/// first. A paste, a cut or an undo through the context menu, a paste or a
/// cut from the keyboard (Shift+Insert, Shift+Delete) and a middle-button
/// paste bypass the filter; like typing, each raises
/// textEdited(), which is what the sheet is derived on. Writing the text
/// with setText() raises no textEdited().
///
/// A text pasted from another program is read as an amount where it is one
/// with its blanks, its line break, its currency sign or code, or its
/// no-break spaces between digit groups (fee::PastedAmount), and the box then
/// shows that amount; else it keeps the text as it came. The keypad's decimal
/// key types the locale's decimal separator with any keyboard layout.
///
/// A text that is neither empty nor an amount in the box's locale is shown
/// in the window's dark red, and the box's accessible description says
/// "Tutar okunamadı", until the text reads again or is emptied, however it
/// changed.
///
/// A box the window marks as out of date shows its text in the palette's
/// disabled text colour and says "Güncel değil"; a text that is no amount
/// keeps its dark red all the same.
///
/// A double click selects the whole amount. The context menu is the line
/// edit's own, showing only keys that work in a box, followed by the box's
/// actions (QWidget::actions()), each as an item of the menu's own.
/// Shift+F10 opens it, as the Menu key does.
class AmountBox final : public QLineEdit
{
    Q_OBJECT

public:
    /// `separators` are those the box's amounts are read with; the currency
    /// marks a paste may carry are those of the box's locale(), the user's.
    AmountBox(const fee::NumberSeparators &separators, QWidget *parent);

    /// Whether the text is shown as belonging to an earlier state of the sheet.
    bool isStale() const;
    void setStale(bool stale);
    /// Whether the text is marked as no amount.
    bool isUnreadable() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool kept(QChar character) const;
    bool allKept(const QString &text) const;
    QString insertable(const QString &text) const;
    void readPasted(const QString &text);
    void markIfUnreadable();
    void showMarks();

    fee::NumberSeparators m_separators;
    std::vector<std::string> m_currencyMarkers;
    bool m_unreadable = false;
    bool m_stale = false;
    bool m_showsMark = false;
    // The look without any mark, kept while one shows.
    QPalette m_plainPalette;
    QString m_plainDescription;
};

} // namespace window
