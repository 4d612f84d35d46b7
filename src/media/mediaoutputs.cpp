/*
 * Builds output sets: the system one shares one steady clock and asks the engine for outputs per
 * play; the silent one is paced by a given clock.
 */
#include "media/mediaoutputs.h"

#include "media/audiooutput.h"
#include "media/hardwaredecoding.h"
#include "media/mediaengine.h"
#include "media/nullaudiooutput.h"
#include "media/steadyclock.h"

MediaOutputs MediaOutputs::system()
{
    // Starts following the default device here, on the caller's thread, before any play uses it.
    MediaEngine::instance().watchSystemOutput();
    static const auto steady = std::make_shared<SteadyClock>();
    return {steady, [] { return MediaEngine::instance().systemOutput(); },
            [] { return MediaEngine::instance().systemHardwareDecoding(); }};
}

MediaOutputs MediaOutputs::silent(const std::shared_ptr<MediaClock> &clock)
{
    return {clock, [clock] { return std::make_unique<NullAudioOutput>(*clock); }};
}
