#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace window {

class AmountBox;

/// Says to a screen reader, once the user pauses in a box whose text does not
/// read as an amount, what the box's description says ("Tutar okunamadı"),
/// and says it once until the user pauses with a text that reads again.
///
/// The description alone changes silently: the toolkit's bridge tells a
/// change of it without the new text, and the reader has nothing to say. A
/// notification that shows is spoken, and takes no focus and draws nothing.
/// To assistive technology (installAccessibility) the notice is that
/// notification, a child of its box, which shows when it speaks and hides
/// once the user pauses with a text that reads.
///
/// The accessibility factory gives every box one, so a window that no tool
/// reads runs no timer.
class UnreadableNotice final : public QObject
{
    Q_OBJECT

public:
    /// How long the user's last change to the text is left to stand: no
    /// half-typed amount ("12." on the way to "12.500") is announced.
    static constexpr std::chrono::milliseconds kPause{700};

    /// Watches `box` and belongs to it.
    explicit UnreadableNotice(AmountBox *box);

    /// The notice of `box`, if it has one.
    static UnreadableNotice *of(const QObject *box);

    QWidget *box() const;
    /// What the notice says: the box's description.
    QString message() const;
    bool isShown() const { return m_shown; }

private:
    void textChanged();
    void announce();
    void setShown(bool shown);

    AmountBox *m_box;
    QTimer m_pause;
    bool m_shown = false;
};

} // namespace window
