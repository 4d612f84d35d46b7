#include "presentation/effectlist.h"

#include <QRandomGenerator>

void EffectList::build(QRandomGenerator &random)
{
    m_entries.clear();
    while (m_entries.size() < Size) {
        const int drawn = int((HighestEffect + 1) * random.generateDouble());
        if (isExcluded(drawn) || m_entries.contains(drawn))
            continue;
        m_entries.append(drawn);
    }
}

int EffectList::entry(int index) const
{
    return m_entries.value(index, 0);
}

int EffectList::listIndexForSlide(int slideIndex)
{
    // The list covers the first hundred slides after the title slide, then
    // starts again at each following hundred; the slides at 200 and 300 and
    // everything from 400 on fall outside it.
    if (slideIndex >= 101 && slideIndex <= 199)
        return slideIndex - 101;
    if (slideIndex >= 201 && slideIndex <= 299)
        return slideIndex - 201;
    if (slideIndex >= 301 && slideIndex <= 399)
        return slideIndex - 301;
    return slideIndex - 1;
}

int EffectList::speedFor(int effect)
{
    const bool slow = effect == 24 || effect == 25 || (effect >= 80 && effect <= 90);
    return slow ? 50 : 5;
}

bool EffectList::isExcluded(int effect)
{
    return effect == 12 || effect == 46 || effect == 48 || effect == 51 || effect == 55;
}
