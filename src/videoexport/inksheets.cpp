/*
 * Hands out drawing numbers as positions are first asked for. insertAt shifts each key at or past
 * the position up by one and leaves that position unmapped, so its next lookup gets a new drawing.
 */
#include "videoexport/inksheets.h"

int InkSheets::of(int position)
{
    const auto found = m_byPosition.constFind(position);
    if (found != m_byPosition.cend())
        return *found;
    m_byPosition.insert(position, m_count);
    return m_count++;
}

void InkSheets::insertAt(int position)
{
    QHash<int, int> moved;
    for (auto it = m_byPosition.cbegin(); it != m_byPosition.cend(); ++it)
        moved.insert(it.key() >= position ? it.key() + 1 : it.key(), it.value());
    m_byPosition = moved;
}
