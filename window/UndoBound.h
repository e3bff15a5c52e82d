#pragma once

#include <QString>

namespace window {

/// Keeps a line edit's own undo history within a bound, whatever the user does.
///
/// A line edit remembers every character an edit removes or inserts, so
/// that it can undo it, and forgets them only when its text is set. An
/// amount box undoes with the sheet's history and never with its own, and a
/// box pasted into again and again would hold on to all those characters.
/// Once the edits since the history was last emptied could have left more
/// than `characters` entries, the owner empties it.
///
///     UndoBound bound(4 * box.maxLength());
///     if (bound.edited(before, box.text())) { /* set the text again */ }
class UndoBound
{
public:
    explicit UndoBound(int characters);

    /// The user has edited the text from `before` to `after`; tells whether
    /// the history is now to be emptied. Emptying it is left to the caller,
    /// who then calls emptied().
    [[nodiscard]] bool edited(const QString &before, const QString &after);
    /// The history was emptied: the text was set.
    void emptied();

private:
    int m_bound;
    // The most history entries the edits since it was emptied can have made.
    qsizetype m_entries = 0;
};

} // namespace window
