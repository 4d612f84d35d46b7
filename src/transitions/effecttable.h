#pragma once

#include "transitions/transitioneffect.h"

#include <QList>

// The one table from effect number to transition. Numbers 1 to 112 have a
// transition except 12, 46, 48, 51 and 55; every other number shows the
// picture at once.
class EffectTable
{
public:
    // The transition behind the number, or nullptr when it shows at once.
    static const TransitionEffect *find(int number);
    static bool hasTransition(int number) { return find(number) != nullptr; }
    // Every number with a transition, ascending.
    static QList<int> numbers();
};
