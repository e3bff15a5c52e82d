#pragma once

#include <QLineEdit>

/// One of the seven amount boxes. Every character typed into it, by a key
/// press or committed by an input method, goes through fee::FilterAmountKey
/// first, and every real key release is announced so that the sheet can be
/// derived again from this box.
///
/// Writing the text with setText() raises neither, and neither does a paste
/// through the context menu, which bypasses the filter: pasting is how an
/// amount with a decimal comma, which cannot be typed, gets into a box.
class AmountBox final : public QLineEdit
{
    Q_OBJECT

public:
    explicit AmountBox(QWidget *parent);

Q_SIGNALS:
    /// A key was released in the box; auto-repeat releases do not count.
    void keyReleased();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};
