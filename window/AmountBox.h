#pragma once

#include <QLineEdit>

/// One of the seven amount boxes. Every character typed into it, by a key
/// press or committed by an input method, goes through fee::FilterAmountKey
/// first, and every real key release is announced so that the sheet can be
/// derived again from this box.
///
/// Writing the text with setText() raises neither, and neither does a paste
/// through the context menu, which bypasses the filter as it always has.
class AmountBox final : public QLineEdit
{
    Q_OBJECT

public:
    explicit AmountBox(QWidget *parent);

    /// The character codes a key press types, as the filter sees them. A
    /// Ctrl chord with a letter or one of @ [ \ ] ^ _ types its control code
    /// (Ctrl+V is 22) whatever text the platform reports for it, which may be
    /// the letter, the code or nothing. A key that types nothing (an arrow,
    /// Delete) gives "".
    static QString typedCharacters(const QKeyEvent &event);

Q_SIGNALS:
    /// A key was released in the box; auto-repeat releases do not count.
    void keyReleased();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};
