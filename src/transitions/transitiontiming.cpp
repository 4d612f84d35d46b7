#include "transitions/transitiontiming.h"

#include "transitions/effecttable.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSlowPace = 5.0;
constexpr double kSweepAtSlowPace = 0.9;   // seconds for one sweep at pace 5
constexpr double kSweepFactorPerDecade = 0.4; // ten times the pace saves this much
constexpr int kSlowestPace = 1;
constexpr int kFastestPace = 500;

double secondsPerSweep(int effectSpeed)
{
    const double pace = effectSpeed > 0 ? std::clamp(double(effectSpeed), double(kSlowestPace), double(kFastestPace)) : kSlowPace;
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

// The pace is a whole number: of the two around the exact one, the one
// whose duration comes nearer is taken.
int TransitionTiming::paceForDurationMs(int effectNumber, int wantedMs)
{
    const TransitionEffect *effect = EffectTable::find(effectNumber);
    if (!effect)
        return int(kSlowPace);
    const double sweepSeconds = wantedMs / 1000.0 / effect->sweeps;
    const double exact = kSlowPace * std::pow(10.0, (kSweepAtSlowPace - sweepSeconds) / kSweepFactorPerDecade);
    const int slower = std::clamp(int(std::floor(exact)), kSlowestPace, kFastestPace);
    const int faster = std::clamp(slower + 1, kSlowestPace, kFastestPace);
    const auto missBy = [&](int pace) { return std::abs(durationMs(effectNumber, pace) - wantedMs); };
    return missBy(faster) < missBy(slower) ? faster : slower;
}
