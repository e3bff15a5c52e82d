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

UndoBound::UndoBound(QLineEdit *edit, int characters)
    : QObject(edit), m_edit(edit), m_bound(characters), m_text(edit->text())
{
    // textEdited comes first, then textChanged; setText() raises only the
    // second, and empties the history.
    connect(edit, &QLineEdit::textEdited, this, &UndoBound::edited);
    connect(edit, &QLineEdit::textChanged, this, &UndoBound::changed);
}

void UndoBound::edited(const QString &text)
{
    const QString before = m_text;
    m_text = text;
    m_editing = true;
    // An edit leaves nothing to redo; what does leave some was an undo,
    // which walks back through the history and adds nothing to it.
    if (m_edit->isRedoAvailable()) {
        return;
    }
    m_entries += mostEntriesOf(before, text);
    if (m_entries > m_bound) {
        keepOnlyLastEdit(before);
        m_entries = mostEntriesOf(before, text);
    }
}

void UndoBound::changed(const QString &text)
{
    if (!m_editing) {
        m_entries = 0;
    }
    m_editing = false;
    m_text = text;
}

// setText() empties the history; the edit from `before` to the text now
// shown, made again as one replacement of the part that differs, is then
// all it holds. The part kept on either side is the same in both texts, so
// the box ends with its text whatever `before` was; the cursor and the
// selection end as they were, and nobody is told of the text in between.
void UndoBound::keepOnlyLastEdit(const QString &before)
{
    const QString after = m_edit->text();
    const int cursor = m_edit->cursorPosition();
    const int selectionStart = m_edit->selectionStart();
    const int selectionLength = m_edit->selectionLength();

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

    const QSignalBlocker blocker(m_edit);
    m_edit->setText(before);
    m_edit->setSelection(static_cast<int>(prefix),
                         static_cast<int>(before.size() - prefix - suffix));
    m_edit->insert(after.mid(prefix, after.size() - prefix - suffix));
    if (selectionLength > 0) {
        // The cursor stands at one end of the selection, the anchor at the other.
        if (cursor == selectionStart) {
            m_edit->setSelection(selectionStart + selectionLength, -selectionLength);
        } else {
            m_edit->setSelection(selectionStart, selectionLength);
        }
    } else {
        m_edit->setCursorPosition(cursor);
    }
}

} // namespace window
