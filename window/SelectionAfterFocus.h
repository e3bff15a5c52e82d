#pragma once

#include <QObject>

class QLineEdit;

namespace window {

/// Makes the selection that Tab gives a line edit (all its text) follow the
/// focus change rather than come before it.
///
/// The line edit selects while it takes the focus, and the toolkit tells
/// assistive technology of the focus only afterwards: a screen reader heard
/// the selected amount, then the box's caption with the amount again. With
/// the selection made once the focus has moved, the amount is heard once,
/// after the caption. The box left still deselects as it loses the focus,
/// before the focus is told: deselecting later is heard later, after the
/// new box's amount, and keeping the selection would show it.
///
///     new SelectionAfterFocus(box);
class SelectionAfterFocus final : public QObject
{
    Q_OBJECT

public:
    /// Watches `box` and belongs to it.
    explicit SelectionAfterFocus(QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
    bool m_resending = false;
};

} // namespace window
