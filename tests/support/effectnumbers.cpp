/*
 * Lists effect numbers -1 through 113 for the transition tests, and says which of them name a
 * transition: 1 to 112 apart from five gaps.
 */
#include "support/effectnumbers.h"

namespace {

constexpr int kFirst = 1;
constexpr int kLast = 112;

} // namespace

QList<int> EffectNumbers::aroundTheTable()
{
    QList<int> numbers;
    for (int number = kFirst - 2; number <= kLast + 1; ++number)
        numbers << number;
    return numbers;
}

bool EffectNumbers::hasTransition(int number)
{
    static const QList<int> withoutTransition = {12, 46, 48, 51, 55};
    return number >= kFirst && number <= kLast && !withoutTransition.contains(number);
}
