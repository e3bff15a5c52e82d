#pragma once

#include <QAccessibleWidget>

namespace window {

class AmountBox;
class SpokenAmount;

/// What an amount box is to assistive technology: an editable text named by
/// its caption, whose text interface is the toolkit's line edit's but for
/// what follows. A tool's edit is the user's: the box reads it as it reads a
/// key or a paste, and the sheet is derived from it.
///
/// - Its text, value and offsets are the spoken amount's (SpokenAmount): an
///   amount below 1 has its zero.
/// - The text's one attribute is its language, that of the desktop whose
///   separators the amount is written with (the box's name is Turkish, but
///   "1,250.00" read by a Turkish voice is another number). So one run
///   covers the text from the first character to the last: a screen reader
///   that joins the runs to say a line then says the whole amount (the
///   toolkit's line edit reports an empty run at every offset, and the last
///   character fell out).
/// - A box whose text is no amount is an invalid entry (which the toolkit's
///   state has no word for: installBusFilter tells it).
/// - An amount is one word, one sentence and one line: every boundary but a
///   character's gives the whole text. The toolkit's own search for a word
///   or sentence never ends at the end of the text, where the caret stands
///   after typing.
/// - Any client on the accessibility bus may call in, with any offsets.
///   Every offset is taken into the text before it is used: one below 0 as
///   0, one beyond the end as the end, and an end of -1 as the end (as the
///   bus's convention has it); a range whose end lies before its start is
///   empty. -2 asks for the text around the caret. A character that is not
///   there (at the end, or outside the text) has no rectangle and no text.
/// - A tool's text is cut at its first NUL or control character, and to
///   what a box can hold, before it reaches the box.
///
/// The accessibility factory (installAccessibility) gives every AmountBox one.
class AmountAccessible final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface
{
public:
    explicit AmountAccessible(AmountBox *box);

    /// Whether the box holds a text that is no amount.
    bool holdsInvalidEntry() const;

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    struct Range
    {
        int start;
        int end;
    };

    AmountBox *box() const;
    SpokenAmount spoken() const;
    int clamped(int offset) const;
    Range clamped(int startOffset, int endOffset) const;
    int atOffset(int offset) const;
    QString insertable(const QString &text) const;
    void replaceRange(Range range, const QString &text);
    void setBoxText(const QString &text);
};

} // namespace window
