#pragma once

#include <QString>

class QLineEdit;

namespace window {

/// Makes `edit` go from `before` to `after` by one edit that replaces the
/// part of the text that differs, so that Undo takes it back in one step
/// and gives `before` again. The history before it is emptied (the text is
/// set to `before` first), and nobody is told of the text in between: the
/// edit's signals are blocked. The cursor ends after the replaced part.
///
///     editTo(box, u"5"_s, u"1,234.56"_s); // Undo then gives "5"
void editTo(QLineEdit &edit, const QString &before, const QString &after);

/// Keeps a line edit's undo history within a bound, whatever the user does.
///
/// A line edit remembers every character an edit removes or inserts, so
/// that it can undo it, and forgets them only when the program sets its
/// text. A box that is pasted into again and again, and never written by
/// the program, would hold on to all of them. Once the edits since the
/// history was last emptied could have left more than `characters` entries,
/// the history is emptied and the last edit is made again (editTo), so
/// that it can still be undone.
///
/// The box that owns it tells it of each of the user's edits and of each
/// time the history was emptied:
///
///     UndoBound bound(4 * box.maxLength());
///     bound.edited(box, before); // in the box's own textEdited handling
class UndoBound
{
public:
    explicit UndoBound(int characters);

    /// The user has edited `edit` from `before` to the text it shows now.
    void edited(QLineEdit &edit, const QString &before);
    /// The history now holds the one edit from `before` to `after` (editTo).
    void restarted(const QString &before, const QString &after);
    /// The program set the text, which empties the history.
    void emptied();

private:
    int m_bound;
    // The most history entries the edits since it was emptied can have made.
    qsizetype m_entries = 0;
};

} // namespace window
