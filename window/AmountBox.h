#pragma once

#include "fee/NumberSeparators.h"

#include <QLineEdit>
#include <QPalette>

#include <string>
#include <vector>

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
class AmountBox final : public QLineEdit
{
    Q_OBJECT

public:
    /// `separators` are those the box's amounts are read with; the currency
    /// marks a paste may carry are those of the box's locale(), the user's.
    AmountBox(const fee::NumberSeparators &separators, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool kept(QChar character) const;
    QString insertable(const QString &text) const;
    void readPasted(const QString &text);
    void markIfUnreadable();

    fee::NumberSeparators m_separators;
    std::vector<std::string> m_currencyMarkers;
    bool m_unreadable = false;
    QPalette m_readablePalette;
    QString m_readableDescription;
};
