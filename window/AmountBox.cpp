#include "window/AmountBox.h"

#include "fee/AmountText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

bool kept(QChar character)
{
    return fee::FilterAmountKey(character.unicode()) != 0;
}

// The characters of `text` that the filter keeps and that can be inserted.
QString insertable(const QString &text)
{
    QString result;
    for (const QChar character : text) {
        if (kept(character) && character.isPrint()) {
            result += character;
        }
    }
    return result;
}

// The character codes a key press types, as the filter sees them. A Ctrl
// chord with a letter or one of @ [ \ ] ^ _ types its control code (Ctrl+V
// is 22) whatever text the platform reports for it, which may be the letter,
// the code or nothing. A key that types nothing (an arrow, Delete) gives "".
QString typedCharacters(const QKeyEvent &event)
{
    const auto chord =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();
    if (chord == Qt::ControlModifier && key >= Qt::Key_At && key <= Qt::Key_Underscore) {
        return QString(QChar(static_cast<char16_t>(key - Qt::Key_At)));
    }
    return event.text();
}

} // namespace

AmountBox::AmountBox(QWidget *parent) : QLineEdit(parent)
{
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // A drop is a paste by other means; the boxes take text only from the keyboard.
    setAcceptDrops(false);
}

void AmountBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = typedCharacters(*event);
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (std::all_of(typed.begin(), typed.end(), kept)) {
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

void AmountBox::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    // X11 sends a release before every repeated press; only the real one counts.
    if (!event->isAutoRepeat()) {
        Q_EMIT keyReleased();
    }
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
