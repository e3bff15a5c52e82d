#pragma once

#include <QObject>

class QLineEdit;

namespace window {

/// Makes the selection that Tab gives a line edit (all its text) follow the
/// focus change rather than come before it, and likewise the deselection of
/// the box left.
///
/// The line edit selects while it takes the focus, and the toolkit tells
/// assistive technology of the focus only afterwards: a screen reader heard
/// the selected amount, then the box's caption with the amount again, after
/// a "selection removed" about the box just left. With the selection made
/// once the focus has moved, it is heard after the caption, as belonging to
/// the box the user is in.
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
