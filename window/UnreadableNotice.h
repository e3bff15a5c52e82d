#pragma once

#include "window/Announcement.h"

#include <QTimer>

#include <chrono>

namespace window {

class AmountBox;

/// Says to a screen reader, once the user pauses in a box whose text does not
/// read as an amount, what the box's description says ("Tutar okunamadı"),
/// and says it once until the user pauses with a text that reads again.
/// The box's description alone changes silently; the notice is an
/// Announcement of its box, which shows when it speaks and hides once the
/// user pauses with a text that reads or the program writes one.
///
/// A text that typing on can still make an amount ("1." in Turkish, on the
/// way to "1.000") is left to stand longer before it is announced, so that a
/// slow typist is not told too early.
///
/// The accessibility factory gives every box one, so a window that no tool
/// reads runs no timer.
class UnreadableNotice final : public Announcement
{
    Q_OBJECT

public:
    /// How long the user's last change to the text is left to stand: no
    /// half-typed amount ("12," on the way to "12,50") is announced.
    static constexpr std::chrono::milliseconds kPause{700};
    /// How long a text on the way to an amount is left to stand.
    static constexpr std::chrono::milliseconds kLongPause{2000};

    /// Watches `box` and belongs to it.
    explicit UnreadableNotice(AmountBox *box);

    /// The notice of `box`, if it has one.
    static UnreadableNotice *of(const QObject *box);

    /// How long the notice waits since the last change, as the text now is;
    /// nothing while it does not wait.
    std::chrono::milliseconds waiting() const;
    /// How much of that wait is left; nothing while it does not wait.
    std::chrono::milliseconds left() const;

private:
    void textChanged();
    void announce();

    AmountBox *m_box;
    QTimer m_pause;
};

} // namespace window
