/*
 * Lets assistive tools read and change a line edit as editable text. No text is stored here:
 * answers come from the line edit at the moment of the call, so they follow what the user types.
 * Offsets count characters from 0, and a range leaves out its end. The edits build a new string
 * and hand it over with setText(), so whatever listens to textChanged hears of them as it does of
 * typing.
 */
#include "window/AmountAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace window {

AmountAccessible::AmountAccessible(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    // Objects connected to these two signals count as controlled by the box, so a tool can follow
    // from it to what it drives.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit *AmountAccessible::box() const
{
    return static_cast<QLineEdit *>(widget());
}

void *AmountAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        // The caller gets a bare void pointer, so it must already point at the right base part; an
        // unconverted this could be the wrong address.
        return static_cast<QAccessibleTextInterface *>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AmountAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value && !box()->text().isEmpty()) {
        return box()->text();
    }
    return QAccessibleWidget::text(t);
}

void AmountAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    box()->setText(text);
}

QAccessible::State AmountAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

void AmountAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // selectionStart() is -1 without a selection, so that case leaves early and the caller gets
    // the empty range 0 to 0.
    if (selectionIndex != 0 || !box()->hasSelectedText()) {
        return;
    }
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int AmountAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void AmountAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection at most, so adding one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void AmountAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

void AmountAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // The line edit wants a length, not an end: 2 to 5 becomes start 2, length 3.
        box()->setSelection(startOffset, endOffset - startOffset);
    }
}

int AmountAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

// A tool asks with -2 for the text around the cursor.
QString AmountAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset,
                                                      boundaryType, startOffset, endOffset);
}

QString AmountAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset,
                                                     boundaryType, startOffset, endOffset);
}

QString AmountAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset,
                                                  boundaryType, startOffset, endOffset);
}

void AmountAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString AmountAccessible::text(int startOffset, int endOffset) const
{
    // To mid(), a length of -1 means the rest of the text, so without this test the range 3 to 2
    // would return the whole tail.
    if (startOffset > endOffset) {
        return {};
    }
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int AmountAccessible::characterCount() const
{
    return static_cast<int>(box()->text().size());
}

// The line edit shows where its cursor stands; every other character lies
// as far from it as the text's advance between them.
QRect AmountAccessible::characterRect(int offset) const
{
    const QString text = box()->text();
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    const QFontMetrics metrics(box()->font());
    const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursorX = metrics.horizontalAdvance(text.left(box()->cursorPosition()));
    // Measuring from the cursor takes in the alignment and any scrolling. With the cursor drawn at
    // 40 behind three characters of width 7, cursorX is 21, and the character at offset 1 starts
    // at 40 + 7 - 21 = 26.
    const int left = cursor.x() + metrics.horizontalAdvance(text.left(offset)) - cursorX;
    const QRect character(left, cursor.y(), metrics.horizontalAdvance(text.at(offset)),
                          cursor.height());
    return QRect(box()->mapToGlobal(character.topLeft()), character.size());
}

int AmountAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = box()->mapFromGlobal(point);
    if (!box()->rect().contains(local)) {
        return -1;
    }
    // This is a cursor position, so to the right of the last character it equals the text's
    // length, an offset for which characterRect() returns an empty rectangle.
    return box()->cursorPositionAt(local);
}

void AmountAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The line edit scrolls to keep its cursor in view. Going to the end first and the start last
    // leaves the start visible when the range is wider than the box. The cursor stays at
    // startIndex.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString AmountAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    // The offset just behind the last character is accepted, since the cursor can stand there.
    // Beyond it, -1 and -1 mark the range as invalid.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    // The text has one format throughout, so the range is the whole text and no attributes are
    // listed.
    return {};
}

void AmountAccessible::deleteText(int startOffset, int endOffset)
{
    // text() gives a copy, so the box changes only through setText(). Deleting 1 to 3 from "1.250"
    // removes two characters and leaves "150".
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void AmountAccessible::insertText(int offset, const QString &text)
{
    box()->setText(box()->text().insert(offset, text));
}

void AmountAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Done in one setText(), so listeners never see the text with the old part gone and the new
    // one not yet in. Replacing 0 to 2 of "12,50" with "7" gives "7,50".
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace window
