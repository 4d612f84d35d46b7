#pragma once

// How long transitions last. The pace (EffectSpeed) counts how quickly the
// effect sweeps over the picture: 50 is ten times the pace of 5, so the
// same sweep is over sooner. Every transition lasts between 0.4 and 2
// seconds; multi-pass effects make three sweeps and get more of that time.
class TransitionTiming
{
public:
    static constexpr int kShortestMs = 400;
    static constexpr int kLongestMs = 2000;

    // Milliseconds for the effect at the pace; 0 for a number without a
    // transition.
    static int durationMs(int effectNumber, int effectSpeed);
    // The pace from 1 to 500 at which the effect lasts nearest to the
    // wanted time; 5 for a number without a transition.
    static int paceForDurationMs(int effectNumber, int wantedMs);
};
