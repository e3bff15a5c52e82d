#include "window/AmountAccessible.h"

#include "window/AmountBox.h"
#include "window/SpokenAmount.h"

#include <QFontMetrics>
#include <QLocale>
#include <QStyle>

#include <algorithm>

namespace window {

namespace {

// What a tool means by -2 as an offset to read around.
constexpr int kAtCaret = -2;
// What a tool means by -1 as the end of a range.
constexpr int kToTheEnd = -1;

} // namespace

AmountAccessible::AmountAccessible(AmountBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

AmountBox *AmountAccessible::box() const
{
    return static_cast<AmountBox *>(widget());
}

SpokenAmount AmountAccessible::spoken() const
{
    return {box()->text(), QString::fromStdString(box()->separators().decimal)};
}

bool AmountAccessible::holdsInvalidEntry() const
{
    return box()->mark() == AmountMark::unreadable;
}

int AmountAccessible::clamped(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

AmountAccessible::Range AmountAccessible::clamped(int startOffset, int endOffset) const
{
    const int start = clamped(startOffset);
    const int end = endOffset == kToTheEnd ? characterCount() : clamped(endOffset);
    return {start, std::max(start, end)};
}

// The offset a tool reads around: -2 is the caret, -1 the end.
int AmountAccessible::atOffset(int offset) const
{
    if (offset == kAtCaret) {
        return cursorPosition();
    }
    return offset == kToTheEnd ? characterCount() : offset;
}

// A client's text as far as its first NUL or control character, which no
// amount holds: what follows may be memory the client never sent (the bridge
// takes the length of an inserted text from the client, not from the text).
// No box holds more than its length either.
QString AmountAccessible::insertable(const QString &text) const
{
    const auto end = std::find_if(text.begin(), text.end(), [](QChar character) {
        return character.isNull() || character.category() == QChar::Other_Control;
    });
    return text.left(std::min<qsizetype>(end - text.begin(), box()->maxLength()));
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
    if (t == QAccessible::Value) {
        return spoken().text();
    }
    return QAccessibleWidget::text(t);
}

void AmountAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    setBoxText(insertable(text));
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
    if (selectionIndex != 0 || !box()->hasSelectedText()) {
        return;
    }
    const SpokenAmount amount = spoken();
    *startOffset = amount.fromShown(box()->selectionStart());
    *endOffset = amount.fromShown(box()->selectionEnd());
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

// The line edit takes a start and a length, and works out the end itself:
// only a range within the text reaches it.
void AmountAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) {
        return;
    }
    const SpokenAmount amount = spoken();
    const Range range = clamped(startOffset, endOffset);
    const int start = amount.toShown(range.start);
    box()->setSelection(start, amount.toShown(range.end) - start);
}

int AmountAccessible::cursorPosition() const
{
    return spoken().fromShown(box()->cursorPosition());
}

void AmountAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(spoken().toShown(clamped(position)));
}

QString AmountAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    const int at = clamped(atOffset(offset));
    if (boundaryType == QAccessible::CharBoundary && at > 0) {
        *startOffset = at - 1;
        *endOffset = at;
        return spoken().text().mid(at - 1, 1);
    }
    // Nothing comes before the one word, sentence or line.
    *startOffset = *endOffset = 0;
    return {};
}

QString AmountAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    const int at = clamped(atOffset(offset));
    if (boundaryType == QAccessible::CharBoundary && at + 1 < count) {
        *startOffset = at + 1;
        *endOffset = at + 2;
        return spoken().text().mid(at + 1, 1);
    }
    *startOffset = *endOffset = count;
    return {};
}

QString AmountAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    const int at = atOffset(offset);
    if (boundaryType != QAccessible::CharBoundary) {
        *startOffset = 0;
        *endOffset = count;
        return spoken().text();
    }
    if (at < 0 || at >= count) {
        *startOffset = *endOffset = clamped(at);
        return {};
    }
    *startOffset = at;
    *endOffset = at + 1;
    return spoken().text().mid(at, 1);
}

QString AmountAccessible::text(int startOffset, int endOffset) const
{
    const Range range = clamped(startOffset, endOffset);
    return spoken().text().mid(range.start, range.end - range.start);
}

int AmountAccessible::characterCount() const
{
    return spoken().length();
}

// The line edit shows where its caret stands, as a rectangle that reaches 5
// pixels to the left of the caret and 4 beyond its width (so that the caret
// is redrawn whole); every character's edges lie as far from the caret as
// the text's advance up to them, so that one ends where the next begins. The
// added zero is drawn nowhere: it takes no room before the separator.
QRect AmountAccessible::characterRect(int offset) const
{
    const SpokenAmount amount = spoken();
    if (offset < 0 || offset >= amount.length()) {
        return {};
    }
    const QString text = box()->text();
    const int shown = amount.toShown(offset);
    const QFontMetrics metrics(box()->font());
    const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretWidth = box()->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, box());
    const int caretX = cursor.x() + (cursor.width() - caretWidth + 1) / 2;
    const int caretAdvance = metrics.horizontalAdvance(text.left(box()->cursorPosition()));
    const int left = caretX + metrics.horizontalAdvance(text.left(shown)) - caretAdvance;
    const int right = amount.isAddedZero(offset)
                          ? left
                          : caretX + metrics.horizontalAdvance(text.left(shown + 1)) - caretAdvance;
    const QRect character(left, cursor.y(), right - left, cursor.height());
    return QRect(box()->mapToGlobal(character.topLeft()), character.size());
}

int AmountAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = box()->mapFromGlobal(point);
    if (!box()->rect().contains(local)) {
        return -1;
    }
    return spoken().fromShown(box()->cursorPositionAt(local));
}

void AmountAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    const SpokenAmount amount = spoken();
    const Range range = clamped(startIndex, endIndex);
    box()->setCursorPosition(amount.toShown(range.end));
    box()->setCursorPosition(amount.toShown(range.start));
}

// Whatever the offset, the one run is the whole text.
QString AmountAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return u"language:"_qs + QLocale().bcp47Name() + u';';
}

void AmountAccessible::deleteText(int startOffset, int endOffset)
{
    replaceRange(clamped(startOffset, endOffset), QString());
}

void AmountAccessible::insertText(int offset, const QString &text)
{
    const int at = clamped(offset);
    replaceRange({at, at}, text);
}

void AmountAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    replaceRange(clamped(startOffset, endOffset), text);
}

// `range` is the spoken text's: the added zero is no character of the box's
// own, and deleting it alone changes nothing.
void AmountAccessible::replaceRange(Range range, const QString &text)
{
    const SpokenAmount amount = spoken();
    const int start = amount.toShown(range.start);
    const int end = amount.toShown(range.end);
    const QString inserted = insertable(text);
    if (start == end && inserted.isEmpty()) {
        return;
    }
    setBoxText(box()->text().replace(start, end - start, inserted));
}

// Every change a tool makes to the text ends here, as a new whole text.
void AmountAccessible::setBoxText(const QString &text)
{
    box()->setText(text);
}

} // namespace window
