#include "media/mediaoutputs.h"

#include "media/audiodevicewatch.h"
#include "media/nullaudiooutput.h"
#include "media/qtaudiooutput.h"
#include "media/steadyclock.h"
#include "media/vaapidecoding.h"

MediaOutputs MediaOutputs::system()
{
    AudioDeviceWatch::instance();
    static const auto steady = std::make_shared<SteadyClock>();
    return {steady, [] { return std::make_unique<QtAudioOutput>(); }, [] { return std::make_unique<VaapiDecoding>(); }};
}

MediaOutputs MediaOutputs::silent(const std::shared_ptr<MediaClock> &clock)
{
    return {clock, [clock] { return std::make_unique<NullAudioOutput>(*clock); }};
}
