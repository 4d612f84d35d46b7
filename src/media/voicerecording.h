#pragma once

// The lecturer's voice being recorded into a file from a sound input.
// Deleting it ends the recording and completes the file.
class VoiceRecording
{
public:
    virtual ~VoiceRecording() = default;

    // While paused the file takes silence, so that it stays as long as the
    // lecture and its times line up with the lecture record's.
    virtual void setPaused(bool paused) = 0;
};
