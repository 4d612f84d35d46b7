#pragma once

#include <functional>
#include <memory>

class AudioOutput;
class MediaClock;

// Where clips play: the clock that paces clips without sound, and how each
// playing clip gets a sound output of its own (made on its decode thread).
struct MediaOutputs {
    std::shared_ptr<MediaClock> clock;
    std::function<std::unique_ptr<AudioOutput>()> makeAudioOutput;

    // Real time and the system's default sound output. Called first on the
    // user-interface thread, which loads the media engine (see MediaEngine
    // and AudioDeviceWatch): whatever does not play needs no call.
    static MediaOutputs system();
    // Sound played nowhere, at the pace of `clock`.
    static MediaOutputs silent(const std::shared_ptr<MediaClock> &clock);
};
