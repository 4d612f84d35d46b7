#include "autoshow/effectpool.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <chrono>

namespace {
constexpr std::array<int, 5> Forbidden{12, 46, 48, 51, 55};
constexpr int Allowed = EffectPool::Highest + 1 - int(Forbidden.size());
} // namespace

bool EffectPool::isForbidden(int number)
{
    return std::find(Forbidden.begin(), Forbidden.end(), number) != Forbidden.end();
}

// Draws from the clock-seeded generator until PerFill new numbers are in.
// Only Allowed different numbers exist, so a pool that already holds more
// than Allowed - PerFill gets what is left instead of drawing for ever.
void EffectPool::FillEffectPool()
{
    QRandomGenerator random(
        quint32(std::chrono::steady_clock::now().time_since_epoch().count()));
    const int wanted = std::min(int(PerFill), Allowed - int(m_entries.size()));
    for (int appended = 0; appended < wanted;) {
        const int number = int((Highest + 1) * random.generateDouble());
        if (isForbidden(number) || m_entries.contains(number))
            continue;
        m_entries.append(number);
        ++appended;
    }
}

void EffectPool::refillCheck()
{
    if (m_entries.size() < 2)
        FillEffectPool();
}

int EffectPool::takeHead()
{
    return m_entries.isEmpty() ? 0 : m_entries.takeFirst();
}
