#include "window/UndoBound.h"

namespace window {

UndoBound::UndoBound(int characters) : m_bound(characters) {}

bool UndoBound::edited(const QString &before, const QString &after)
{
    // An edit removes at most the text it found and inserts at most the text
    // it leaves, one entry a character, and marks where it began and what was
    // selected.
    m_entries += before.size() + after.size() + 2;
    return m_entries > m_bound;
}

void UndoBound::emptied()
{
    m_entries = 0;
}

} // namespace window
