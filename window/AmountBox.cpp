#include "window/AmountBox.h"

#include "fee/AmountText.h"
#include "platform/SystemColors.h"
#include "window/Layout.h"
#include "window/MenuActions.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <array>

namespace window {

namespace {

// What Windows' edit boxes type for Ctrl+Backspace, and a code no box keeps.
constexpr char16_t kDeleteCode = 0x7F;

// The character codes a key press types, as the filter sees them. A Ctrl
// chord with a letter or one of @ [ \ ] ^ _ types its control code (Ctrl+V
// is 22) whatever text the platform reports for it, which may be the letter,
// the code or nothing; so do Ctrl+Backspace and Ctrl+Delete (127), which
// would otherwise delete a word. A key that types nothing (an arrow, Delete
// with or without Shift, though X11 reports Delete with the text U+007F)
// gives "".
QString typedCharacters(const QKeyEvent &event)
{
    const auto chord =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();
    const bool ctrl = chord == Qt::ControlModifier;
    if (ctrl && key >= Qt::Key_At && key <= Qt::Key_Underscore) {
        return QString(QChar(static_cast<char16_t>(key - Qt::Key_At)));
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        if (event.modifiers() & Qt::ControlModifier) {
            return QString(QChar(kDeleteCode));
        }
        // Backspace types its code 8, which the filter keeps; Delete is an
        // editing key, whatever character the platform reports for it.
        return key == Qt::Key_Backspace ? event.text() : QString();
    }
    return event.text();
}

// The line edit's menu advertises each command's first key, a Ctrl chord
// that the key filter discards in a box. Cut, copy and paste keep an older
// key of their own that works; the other commands have none.
QString workingKeyOf(const QKeySequence &advertised)
{
    struct Command
    {
        QKeySequence::StandardKey command;
        QKeySequence working;
    };
    static const std::array<Command, 3> commands = {{
        {QKeySequence::Cut, QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {QKeySequence::Paste, QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
    }};
    for (const Command &command : commands) {
        if (QKeySequence::keyBindings(command.command).contains(advertised)) {
            return command.working.toString(QKeySequence::NativeText);
        }
    }
    return {};
}

// A menu item's text is its label, then a tab and its key, in the user's language.
void showWorkingKey(QAction &action)
{
    const QString text = action.text();
    const qsizetype tab = text.indexOf(u'\t');
    if (tab < 0) {
        return;
    }
    const QString key =
        workingKeyOf(QKeySequence::fromString(text.mid(tab + 1), QKeySequence::NativeText));
    action.setText(key.isEmpty() ? text.left(tab) : text.left(tab + 1) + key);
}

// Whether a menu item is the line edit's `command`, known by the key its
// text advertises after a tab (its objectName is empty).
bool advertises(const QAction &item, QKeySequence::StandardKey command)
{
    const QString text = item.text();
    const qsizetype tab = text.indexOf(u'\t');
    return tab >= 0 && QKeySequence::keyBindings(command).contains(
                           QKeySequence::fromString(text.mid(tab + 1), QKeySequence::NativeText));
}

// The box's own font, slanted or upright: colour is not the only sign of a mark.
void setItalic(QWidget &box, bool italic)
{
    QFont font = box.font();
    if (font.italic() != italic) {
        font.setItalic(italic);
        box.setFont(font);
    }
}

// The keypad's decimal key, which types the full stop or the comma as the
// keyboard layout has it (X11's KP_Decimal or KP_Separator), whatever the
// desktop's locale; Qt marks it with the keypad modifier.
bool isKeypadDecimal(const QKeyEvent &event)
{
    return (event.modifiers() & Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

// What an edit did to a text, as one replacement of the part that differs:
// `removed` characters of the old text gave way to `inserted`.
struct Change
{
    qsizetype removed = 0;
    QString inserted;
};

Change changeBetween(const QString &before, const QString &after)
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
    return {before.size() - prefix - suffix, after.mid(prefix, after.size() - prefix - suffix)};
}

// Whether going from `before` to `after` was one character typed at
// `cursor`, or one taken away beside it, as Backspace and Delete do.
bool typedAt(const QString &before, const QString &after, int cursor)
{
    const qsizetype at = cursor;
    if (after.size() == before.size() + 1) {
        return after.left(at) == before.left(at) && after.mid(at + 1) == before.mid(at);
    }
    if (after.size() + 1 == before.size()) {
        return after == before.left(at) + before.mid(at + 1) ||
               (at > 0 && after == before.left(at - 1) + before.mid(at));
    }
    return false;
}

// No amount the sheet writes is longer than this; the one character more
// marks a paste cut short, which then reads as no amount at all.
int maxLengthFor(const fee::NumberSeparators &separators)
{
    return static_cast<int>(fee::LongestAmountLength(separators)) + 1;
}

} // namespace

AmountBox::AmountBox(const fee::AmountLocale &locale, QWidget *parent, platform::Bell &bell)
    : QLineEdit(parent), m_locale(locale), m_bell(bell),
      m_undoBound(4 * maxLengthFor(locale.separators))
{
    // Every change of the text, by whatever call, is announced by this
    // signal: a key's, a paste's, the menu's and a tool's through the
    // accessibility bus alike. write() makes its own known first. Connected
    // before anything else is done to the box: a setting below may already
    // make assistive technology ask for the box, and what it then hangs on
    // the same signal must find the box's marks up to date.
    connect(this, &QLineEdit::textChanged, this, &AmountBox::onChanged);
    // An edit announces its text before its cursor: what is remembered
    // here is where the cursor stood before the edit.
    connect(this, &QLineEdit::cursorPositionChanged, this, &AmountBox::rememberCaret);
    connect(this, &QLineEdit::selectionChanged, this, &AmountBox::rememberCaret);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // A drop is a paste by other means; the boxes take text only from the keyboard.
    setAcceptDrops(false);
    setMaxLength(maxLengthFor(m_locale.separators));
}

void AmountBox::write(const QString &text)
{
    // What the box can hold of it, so that the text it shows is the one known.
    m_shown = text.left(maxLength());
    m_cut = false;
    if (this->text() != m_shown) {
        setText(m_shown);
        m_undoBound.emptied();
    }
    rememberCaret();
    updateMarks();
}

BoxState AmountBox::state() const
{
    return {.text = text(), .anchor = m_anchor, .cursor = m_cursor, .stale = m_stale, .cut = m_cut};
}

void AmountBox::restore(const BoxState &state)
{
    write(state.text);
    m_cut = state.cut;
    updateMarks();
    setStale(state.stale);
    placeCaret(state.anchor, state.cursor);
}

void AmountBox::setUndoActions(QAction *undo, QAction *redo)
{
    m_undo = undo;
    m_redo = redo;
}

// Only where the text is the one the box shows: in the middle of an edit the
// cursor has moved already, and the edit has not been seen yet.
void AmountBox::rememberCaret()
{
    if (text() != m_shown) {
        return;
    }
    m_cursor = cursorPosition();
    m_anchor = m_cursor;
    if (hasSelectedText()) {
        m_anchor = m_cursor == selectionStart() ? selectionEnd() : selectionStart();
    }
}

void AmountBox::placeCaret(int anchor, int cursor)
{
    if (anchor == cursor) {
        setCursorPosition(cursor);
    } else {
        // A selection ends where its length leads: at the cursor.
        setSelection(anchor, cursor - anchor);
    }
    rememberCaret();
}

bool AmountBox::kept(QChar character) const
{
    return fee::FilterAmountKey(character.unicode(), m_locale.separators) != 0;
}

bool AmountBox::allKept(const QString &text) const
{
    return std::all_of(text.begin(), text.end(),
                       [this](QChar character) { return kept(character); });
}

// The characters of `text` that the filter keeps and that can be inserted.
QString AmountBox::insertable(const QString &text) const
{
    QString result;
    for (const QChar character : text) {
        if (kept(character) && character.isPrint()) {
            result += character;
        }
    }
    return result;
}

void AmountBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The context menu's key in most programs, as the Menu key is.
        const QPoint cursor = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, cursor, mapToGlobal(cursor));
        QCoreApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    if (isKeypadDecimal(*event)) {
        // A calculator's keypad decimal key means the decimal point, which
        // is the locale's decimal separator whatever the layout types.
        QKeyEvent decimal(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(),
                          QString::fromStdString(m_locale.separators.decimal),
                          event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&decimal);
        event->setAccepted(decimal.isAccepted());
        return;
    }
    const QString typed = typedCharacters(*event);
    if (typed.isEmpty() || allKept(typed)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Each character is filtered on its own, as if typed one by one.
    const QString rest = insertable(typed);
    if (!rest.isEmpty() && !isReadOnly()) {
        insert(rest);
    }
    m_bell.ring();
    event->accept();
}

void AmountBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString rest = insertable(commit);
    if (rest == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(rest, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void AmountBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The line edit selects a word, which in "1.543,20" is only 543; its own
    // handling still arms the triple click.
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        selectAll();
    }
}

void AmountBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The line edit's own menu, so that its items keep their translations
    // and do what the line edit does.
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        takeFromTheSheet(*action);
        showWorkingKey(*action);
    }
    const QList<QAction *> own = actions();
    if (!own.isEmpty()) {
        menu->addSeparator();
        addActionsOfItsOwn(*menu, own);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    popUp(*menu, *event);
    event->accept();
}

// The line edit's Undo and Redo would take back one box's text alone, and
// the sheet would then be derived from it again, rounded another way. Its
// item stays, with its label in the user's language.
void AmountBox::takeFromTheSheet(QAction &item)
{
    QAction *sheet = nullptr;
    if (advertises(item, QKeySequence::Undo)) {
        sheet = m_undo;
    } else if (advertises(item, QKeySequence::Redo)) {
        sheet = m_redo;
    }
    if (sheet == nullptr) {
        return;
    }
    disconnect(&item, &QAction::triggered, this, nullptr);
    item.setEnabled(sheet->isEnabled());
    connect(&item, &QAction::triggered, sheet, &QAction::trigger);
}

AmountMark AmountBox::mark() const
{
    if (m_unreadable) {
        return AmountMark::unreadable;
    }
    return m_stale && !m_empty ? AmountMark::stale : AmountMark::current;
}

void AmountBox::setStale(bool stale)
{
    const AmountMark shown = mark();
    m_stale = stale;
    if (mark() != shown) {
        showMarks();
    }
}

void AmountBox::onChanged()
{
    const QString after = text();
    if (after == m_shown) {
        // The program's own write, which empties the line edit's history, or
        // an edit that left the text as it was (the same paste over it
        // again), which still adds to the history.
        if (isUndoAvailable() && m_undoBound.edited(after, after)) {
            emptyOwnHistory();
        }
        return;
    }
    const QString before = m_shown;
    m_lastEdit = {.before = state(), .typing = false};
    m_lastEdit.before.text = before;
    m_shown = after;
    const Change change = changeBetween(before, after);

    // Replaced whole: all of it gone, or all of it selected when the edit came.
    const bool whole =
        change.removed == before.size() ||
        (std::min(m_anchor, m_cursor) == 0 && std::max(m_anchor, m_cursor) == before.size());
    if (after.isEmpty() || whole) {
        m_cut = false;
    }
    if (after.size() >= maxLength()) {
        m_cut = true;
    }
    const bool foreign = !allKept(change.inserted);
    const bool cleaned = foreign && !m_cut && cleanPaste();
    const BoxState &from = m_lastEdit.before;
    m_lastEdit.typing =
        !cleaned && !foreign && from.anchor == from.cursor && typedAt(before, after, from.cursor);
    if (!cleaned && m_undoBound.edited(before, after)) {
        emptyOwnHistory();
    }
    rememberCaret();
    Q_EMIT amountEdited(updateMarks());
}

// The edit brought in characters that no key types: it came from another
// program, by a paste or a tool. Tells whether the box now shows the amount
// the text was read as.
bool AmountBox::cleanPaste()
{
    const QString pasted = text();
    const std::optional<std::string> amount =
        fee::PastedAmount(pasted.toStdString(), m_locale.separators, m_locale.currencyMarkers);
    if (!amount) {
        return false;
    }
    const QString cleaned = QString::fromStdString(*amount);
    if (cleaned == pasted) {
        return false;
    }
    // The box shows what was read, rather than a line break drawn as a
    // blank or a currency sign that the sheet does not take; the cursor
    // stays before what followed it, where that is still there.
    const QString behind = pasted.mid(cursorPosition());
    write(cleaned);
    const auto cursor = static_cast<int>(cleaned.endsWith(behind) ? cleaned.size() - behind.size()
                                                                  : cleaned.size());
    placeCaret(cursor, cursor);
    return true;
}

// Setting the text the box shows empties the history and announces no
// change; the cursor and the selection go back where the edit left them.
void AmountBox::emptyOwnHistory()
{
    rememberCaret();
    const int anchor = m_anchor;
    const int cursor = m_cursor;
    setText(m_shown);
    m_undoBound.emptied();
    placeCaret(anchor, cursor);
}

// Tells whether the text reads as an amount; the marks then say so.
bool AmountBox::updateMarks()
{
    const QString shown = text();
    const bool reads =
        !m_cut && fee::ReadAmount(shown.toStdString(), m_locale.separators).has_value();
    const AmountMark was = mark();
    m_empty = shown.isEmpty();
    m_unreadable = !m_empty && !reads;
    if (mark() != was) {
        showMarks();
    }
    return reads;
}

// Both marks change the same colour and description; each look starts from
// the plain one, so that neither mark is ever taken for it.
void AmountBox::showMarks()
{
    if (mark() == AmountMark::current) {
        if (m_showsMark) {
            setPalette(m_plainPalette);
            setAccessibleDescription(m_plainDescription);
            setToolTip(QString());
            setItalic(*this, false);
            m_showsMark = false;
        }
        return;
    }
    if (!m_showsMark) {
        m_plainPalette = palette();
        m_plainDescription = accessibleDescription();
        m_showsMark = true;
    }
    QPalette marked = m_plainPalette;
    const AmountMark shown = mark();
    marked.setColor(QPalette::Text, shown == AmountMark::unreadable
                                        ? platform::formColor(layout::kDarkRed)
                                        : m_plainPalette.color(QPalette::Disabled, QPalette::Text));
    setAccessibleDescription(markDescription(shown));
    // The words for a user who sees the box but not its colour.
    setToolTip(markDescription(shown));
    setItalic(*this, true);
    setPalette(marked);
}

} // namespace window
