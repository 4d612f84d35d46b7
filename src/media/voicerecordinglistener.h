#pragma once

#include <QString>

// What a voice recording tells its owner; called on the recording's own
// thread.
class VoiceRecordingListener
{
public:
    virtual ~VoiceRecordingListener() = default;

    // The loudest sound of the moment just recorded, from 0 to 1 (0 while
    // paused), and the seconds the file holds so far.
    virtual void voiceLevel(float level, double recordedSeconds) = 0;
    // The recording stopped for good: no microphone, a microphone that
    // failed, a file that cannot be written. What was recorded is kept.
    virtual void voiceFailed(const QString &problem) = 0;
};
