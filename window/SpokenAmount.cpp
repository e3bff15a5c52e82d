/*
 * The constructor settles once whether and where a zero is added; both conversions then shift only
 * offsets past that place, by one.
 */
#include "window/SpokenAmount.h"

namespace window {

SpokenAmount::SpokenAmount(const QString &shown, const QString &decimalSeparator) : m_text(shown)
{
    const int sign = shown.startsWith(u'-') ? 1 : 0;
    // An empty separator would match at the start of any amount and add a zero to it.
    if (!decimalSeparator.isEmpty() && QStringView(shown).mid(sign).startsWith(decimalSeparator)) {
        m_zero = sign;
        m_text.insert(m_zero, u'0');
    }
}

int SpokenAmount::fromShown(int shownOffset) const
{
    return m_zero >= 0 && shownOffset > m_zero ? shownOffset + 1 : shownOffset;
}

int SpokenAmount::toShown(int spokenOffset) const
{
    // For "-,50" the zero is at 1: spoken 1 and 2 both give 1, spoken 3 gives 2.
    return m_zero >= 0 && spokenOffset > m_zero ? spokenOffset - 1 : spokenOffset;
}

} // namespace window
