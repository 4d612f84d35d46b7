#pragma once

#include <QList>

class QRandomGenerator;

// The transition effects of one presentation: 100 distinct effect numbers
// from 0 to 112, drawn at random when the presentation starts. Numbers 12,
// 46, 48, 51 and 55 are never drawn. A slide's position picks its entry;
// some positions lie outside the list and are shown without a transition.
class EffectList
{
public:
    static constexpr int Size = 100;
    static constexpr int HighestEffect = 112;

    // Draws a fresh list: n = integer part of 113 x r for r uniform in
    // [0, 1), excluded and repeated numbers rejected, until 100 are held.
    void build(QRandomGenerator &random);

    // The entry at a list index; 0 (no transition) outside the list.
    int entry(int index) const;
    const QList<int> &entries() const { return m_entries; }

    // The effect for the slide at a show position.
    int effectForSlide(int slideIndex) const { return entry(listIndexForSlide(slideIndex)); }

    // The list index a show position reads; may lie outside the list.
    static int listIndexForSlide(int slideIndex);
    // Pace of a transition: 50 for the effects that need the slower
    // setting (24, 25 and 80 to 90), 5 for every other.
    static int speedFor(int effect);
    static bool isExcluded(int effect);

private:
    QList<int> m_entries;
};
