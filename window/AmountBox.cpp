#include "window/AmountBox.h"

#include "fee/AmountText.h"
#include "platform/NumberLocale.h"
#include "platform/SystemColors.h"
#include "window/Layout.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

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

// The keypad's decimal key, which types the full stop or the comma as the
// keyboard layout has it (X11's KP_Decimal or KP_Separator), whatever the
// desktop's locale; Qt marks it with the keypad modifier.
bool isKeypadDecimal(const QKeyEvent &event)
{
    return (event.modifiers() & Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

} // namespace

AmountBox::AmountBox(const fee::NumberSeparators &separators, QWidget *parent)
    : QLineEdit(parent), m_separators(separators),
      m_currencyMarkers(platform::currencyMarkers(locale()))
{
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // A drop is a paste by other means; the boxes take text only from the keyboard.
    setAcceptDrops(false);
    // Connected here, before anyone outside the box can connect: whoever
    // works on a user's edit reads what the paste was taken to be.
    connect(this, &QLineEdit::textEdited, this, &AmountBox::readPasted);
    connect(this, &QLineEdit::textChanged, this, &AmountBox::markIfUnreadable);
}

bool AmountBox::kept(QChar character) const
{
    return fee::FilterAmountKey(character.unicode(), m_separators) != 0;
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
    if (isKeypadDecimal(*event)) {
        // A calculator's keypad decimal key means the decimal point, which
        // is the locale's decimal separator whatever the layout types.
        QKeyEvent decimal(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(),
                          QString::fromStdString(m_separators.decimal), event->isAutoRepeat(),
                          static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&decimal);
        event->setAccepted(decimal.isAccepted());
        return;
    }
    const QString typed = typedCharacters(*event);
    const auto keptHere = [this](QChar character) { return kept(character); };
    if (typed.isEmpty() || std::all_of(typed.begin(), typed.end(), keptHere)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Each character is filtered on its own, as if typed one by one.
    const QString rest = insertable(typed);
    if (!rest.isEmpty() && !isReadOnly()) {
        insert(rest);
    }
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

void AmountBox::readPasted(const QString &text)
{
    // Typing puts only characters the filter keeps into a box. A text with
    // any other came from another program: a paste, by whichever of the
    // menu, Shift+Insert or the middle button.
    const auto keptHere = [this](QChar character) { return kept(character); };
    if (std::all_of(text.begin(), text.end(), keptHere)) {
        return;
    }
    const std::optional<std::string> amount =
        fee::PastedAmount(text.toStdString(), m_separators, m_currencyMarkers);
    // The box shows what was read, rather than a line break drawn as a blank
    // or a currency sign that the sheet does not take.
    if (amount && QString::fromStdString(*amount) != text) {
        setText(QString::fromStdString(*amount));
    }
}

void AmountBox::markIfUnreadable()
{
    // The text as it is now, not as announced: a paste that readPasted()
    // cleans up is announced once more afterwards with the text it came as.
    const QString text = this->text();
    const bool unreadable =
        !text.isEmpty() && !fee::ReadAmount(text.toStdString(), m_separators).has_value();
    if (unreadable == m_unreadable) {
        return;
    }
    m_unreadable = unreadable;
    if (unreadable) {
        m_readablePalette = palette();
        m_readableDescription = accessibleDescription();
        QPalette marked = m_readablePalette;
        marked.setColor(QPalette::Text, platform::formColor(layout::kDarkRed));
        setPalette(marked);
        setAccessibleDescription(QStringLiteral("Tutar okunamadı"));
    } else {
        setPalette(m_readablePalette);
        setAccessibleDescription(m_readableDescription);
    }
}
