#include "window/UndoBound.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace window {
namespace {

// An edit removes at most the text it found and inserts at most the text it
// leaves, one entry a character, and marks where it began and what was
// selected.
qsizetype mostEntriesOf(const QString &before, const QString &after)
{
    return before.size() + after.size() + 2;
}

} // namespace

// setText() empties the history; the edit from `before` to `after`, made
// as one replacement of the part that differs, is then all it holds. The
// part kept on either side is the same in both texts, so the box ends with
// `after` whatever `before` was.
void editTo(QLineEdit &edit, const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }

    const QSignalBlocker blocker(&edit);
    edit.setText(before);
    edit.setSelection(static_cast<int>(prefix), static_cast<int>(before.size() - prefix - suffix));
    edit.insert(after.mid(prefix, after.size() - prefix - suffix));
}

UndoBound::UndoBound(int characters) : m_bound(characters) {}

void UndoBound::edited(QLineEdit &edit, const QString &before)
{
    // An edit leaves nothing to redo; what does leave some was an undo,
    // which walks back through the history and adds nothing to it.
    if (edit.isRedoAvailable()) {
        return;
    }
    const QString after = edit.text();
    m_entries += mostEntriesOf(before, after);
    if (m_entries <= m_bound) {
        return;
    }
    // Made again, the edit must leave the cursor and the selection as the
    // user's edit left them.
    const int cursor = edit.cursorPosition();
    const int selectionStart = edit.selectionStart();
    const int selectionLength = edit.selectionLength();
    editTo(edit, before, after);
    restarted(before, after);
    const QSignalBlocker blocker(&edit);
    if (selectionLength > 0) {
        // The cursor stands at one end of the selection, the anchor at the other.
        if (cursor == selectionStart) {
            edit.setSelection(selectionStart + selectionLength, -selectionLength);
        } else {
            edit.setSelection(selectionStart, selectionLength);
        }
    } else {
        edit.setCursorPosition(cursor);
    }
}

void UndoBound::restarted(const QString &before, const QString &after)
{
    m_entries = mostEntriesOf(before, after);
}

void UndoBound::emptied()
{
    m_entries = 0;
}

} // namespace window
