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
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // A drop is a paste by other means; the boxes take text only from the keyboard.
    setAcceptDrops(false);
    setMaxLength(maxLengthFor(m_locale.separators));
    // textEdited comes first, then textChanged; setText() raises only the
    // second, and empties the history.
    connect(this, &QLineEdit::textEdited, this, &AmountBox::onEdited);
    connect(this, &QLineEdit::textChanged, this, &AmountBox::onChanged);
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

AmountMark AmountBox::mark() const
{
    if (m_unreadable) {
        return AmountMark::unreadable;
    }
    return m_stale ? AmountMark::stale : AmountMark::current;
}

void AmountBox::setStale(bool stale)
{
    if (stale == m_stale) {
        return;
    }
    m_stale = stale;
    showMarks();
}

void AmountBox::onEdited()
{
    const QString before = m_shown;
    m_editing = true;
    if (!cleanPaste(before)) {
        m_undoBound.edited(*this, before);
    }
    m_shown = this->text();
    Q_EMIT amountEdited(updateMarks());
}

void AmountBox::onChanged()
{
    if (!m_editing) {
        m_undoBound.emptied();
        m_shown = text();
        updateMarks();
    }
    m_editing = false;
}

// Typing puts only characters the filter keeps into a box. A text with any
// other came from another program: a paste, by whichever of the menu,
// Shift+Insert or the middle button. Tells whether the box now shows the
// amount the paste was read as.
bool AmountBox::cleanPaste(const QString &before)
{
    const QString pasted = text();
    // A paste the box had to cut is no amount, whatever the cut left at its
    // end: blanks there would otherwise be trimmed into a short text.
    if (allKept(pasted) || pasted.size() >= maxLength()) {
        return false;
    }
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
    // blank or a currency sign that the sheet does not take; Undo gives
    // back the text the paste replaced.
    editTo(*this, before, cleaned);
    m_undoBound.restarted(before, cleaned);
    return true;
}

// Tells whether the text reads as an amount; the marks then say so.
bool AmountBox::updateMarks()
{
    const QString shown = text();
    const bool reads = fee::ReadAmount(shown.toStdString(), m_locale.separators).has_value();
    const bool unreadable = !shown.isEmpty() && !reads;
    if (unreadable != m_unreadable) {
        m_unreadable = unreadable;
        showMarks();
    }
    return reads;
}

// Both marks change the same colour and description; each look starts from
// the plain one, so that neither mark is ever taken for it.
void AmountBox::showMarks()
{
    if (!m_unreadable && !m_stale) {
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
