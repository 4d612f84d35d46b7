#pragma once

#include <functional>
#include <memory>

class AudioOutput;
class HardwareDecoding;
class MediaClock;

// Where clips play: the clock that paces clips without sound, how each
// playing clip gets a sound output of its own (made on its decode thread),
// and the graphics hardware that may decode its pictures (none: software).
struct MediaOutputs {
    std::shared_ptr<MediaClock> clock;
    std::function<std::unique_ptr<AudioOutput>()> makeAudioOutput;
    std::function<std::unique_ptr<HardwareDecoding>()> makeHardwareDecoding = {};

    // Real time, the system's default sound output and its graphics device.
    // Called first on the user-interface thread, which loads the media engine
    // (see MediaEngine and AudioDeviceWatch): whatever does not play needs no call.
    static MediaOutputs system();
    // Sound played nowhere, at the pace of `clock`.
    static MediaOutputs silent(const std::shared_ptr<MediaClock> &clock);
};
