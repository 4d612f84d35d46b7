#pragma once

#include <QList>

// The effect numbers the transition tests walk through, said once.
class EffectNumbers
{
public:
    // Every number from one below to one above the numbered transitions,
    // so the edges of the range are covered along with each transition.
    static QList<int> aroundTheTable();
    // Whether the number names a transition: 1 to 112, except the numbers
    // that never had one.
    static bool hasTransition(int number);
};
