#pragma once

#include "fee/NumberSeparators.h"

#include <QLineEdit>
#include <QPalette>

namespace window {

/// One of the seven amount boxes. Every character typed into it, by a key
/// press or committed by an input method, goes through fee::FilterAmountKey
/// first. A paste, a cut or an undo through the context menu, a paste or a
/// cut from the keyboard (Shift+Insert, Shift+Delete) and a middle-button
/// paste bypass the filter; like typing, each raises
/// textEdited(), which is what the sheet is derived on. Writing the text
/// with setText() raises no textEdited().
///
/// A text that is neither empty nor an amount in the box's locale is shown
/// in the window's dark red, and the box's accessible description says
/// "Tutar okunamadı", until the text reads again or is emptied, however it
/// changed.
class AmountBox final : public QLineEdit
{
    Q_OBJECT

public:
    /// `separators` are those the box's amounts are read with.
    AmountBox(const fee::NumberSeparators &separators, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool kept(QChar character) const;
    QString insertable(const QString &text) const;
    void markIfUnreadable(const QString &text);

    fee::NumberSeparators m_separators;
    bool m_unreadable = false;
    QPalette m_readablePalette;
    QString m_readableDescription;
};

} // namespace window
