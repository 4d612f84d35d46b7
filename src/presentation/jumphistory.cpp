/*
 * Keeps a bounded stack of slide indexes. leftFrom pushes one and drops the oldest past 16, and
 * back pops until it finds one that differs from the slide on screen, discarding the matches it
 * passes.
 */
#include "presentation/jumphistory.h"

void JumpHistory::leftFrom(int slide)
{
    if (slide < 0)
        return;
    m_places.append(slide);
    if (m_places.size() > Longest)
        m_places.removeFirst();
}

std::optional<int> JumpHistory::back(int onScreen)
{
    while (!m_places.isEmpty()) {
        const int place = m_places.takeLast();
        if (place != onScreen)
            return place;
    }
    return std::nullopt;
}

void JumpHistory::insertSlide(int index)
{
    for (int &place : m_places) {
        if (place >= index)
            ++place;
    }
}
