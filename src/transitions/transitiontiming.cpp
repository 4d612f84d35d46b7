#include "transitions/transitiontiming.h"

#include "transitions/effecttable.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSlowPace = 5.0;
constexpr double kSweepAtSlowPace = 0.9;   // seconds for one sweep at pace 5
constexpr double kSweepFactorPerDecade = 0.4; // ten times the pace saves this much

double secondsPerSweep(int effectSpeed)
{
    const double pace = effectSpeed > 0 ? std::clamp(double(effectSpeed), 1.0, 500.0) : kSlowPace;
    return kSweepAtSlowPace - kSweepFactorPerDecade * std::log10(pace / kSlowPace);
}

} // namespace

int TransitionTiming::durationMs(int effectNumber, int effectSpeed)
{
    const TransitionEffect *effect = EffectTable::find(effectNumber);
    if (!effect)
        return 0;
    const double seconds = effect->sweeps * secondsPerSweep(effectSpeed);
    return std::clamp(int(std::lround(seconds * 1000)), kShortestMs, kLongestMs);
}
