#pragma once

#include <QString>

namespace window {

/// An amount box's text as assistive technology is given it. The box writes
/// an amount below 1 without an integer digit (",80", ".80"), which a voice
/// reads as another number ("eight zero", "dot eight zero"); the spoken text
/// has its zero (",80" is "0,80", "-,50" is "-0,50"). Any other text is
/// spoken as it is shown.
///
/// Offsets convert both ways. Every shown offset but one past the added
/// zero stays where it was: the zero lies before the separator, and the
/// spoken offsets before and after it are both the shown offset of the
/// separator.
///
///     const SpokenAmount spoken(u",80"_qs, u","_qs);
///     spoken.text();         // "0,80"
///     spoken.fromShown(1);   // 2, after the separator
///     spoken.toShown(1);     // 0, before the separator
class SpokenAmount
{
public:
    SpokenAmount(const QString &shown, const QString &decimalSeparator);

    const QString &text() const { return m_text; }
    int length() const { return static_cast<int>(m_text.size()); }
    /// Whether the spoken character at `offset` is the added zero.
    bool isAddedZero(int offset) const { return m_zero >= 0 && offset == m_zero; }
    int fromShown(int shownOffset) const;
    int toShown(int spokenOffset) const;

private:
    QString m_text;
    // Where the added zero stands, or -1.
    int m_zero = -1;
};

} // namespace window
