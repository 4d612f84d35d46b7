#pragma once

#include <QList>

// The transition effect numbers the automatic show hands out, in the order
// they were drawn. All of them differ, and none is an effect that does not
// suit a picture arriving in a pane.
class EffectPool
{
public:
    static constexpr int Highest = 112;
    static constexpr int PerFill = 100;

    // Appends PerFill new numbers from 0 to Highest, drawn at random, each
    // different from every number already held.
    void FillEffectPool();
    // Fills the pool when fewer than two numbers are left, so a step never
    // runs short in the middle.
    void refillCheck();
    // Takes the number at the head; 0 (no effect) when the pool is empty.
    int takeHead();

    static bool isForbidden(int number);
    const QList<int> &entries() const { return m_entries; }

private:
    QList<int> m_entries;
};
