#pragma once

#include "media/mediasource.h"
#include "media/voiceinput.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class AudioOutput;
class HardwareDecoding;
class PlaybackListener;
class PlaybackRun;
class StopFlag;
class VoiceRecording;
class VoiceRecordingListener;
struct MediaOutputs;

// What reads, decodes and sounds the clips: FFmpeg's libraries and Qt's
// sound output, with the hundred-odd libraries they bring along. They live
// in a library of their own, loaded when the first clip is made ready to
// play, so that a program start that plays nothing loads none of them.
class MediaEngine
{
public:
    virtual ~MediaEngine() = default;

    // On the clip owner's thread: a play of `path` that reports to
    // `listener` and stops when `stop` is raised.
    virtual std::unique_ptr<PlaybackRun> playback(const QString &path, MediaSource::Streams streams,
                                                  const MediaOutputs &outputs, PlaybackListener &listener,
                                                  StopFlag &stop) = 0;
    // On the user-interface thread, before any clip plays on the system's
    // sound output: starts following its default device.
    virtual void watchSystemOutput() = 0;
    // On a decode thread: a sound output on the system's default device.
    virtual std::unique_ptr<AudioOutput> systemOutput() = 0;
    // On a decode thread: decoding on the machine's graphics device, or none.
    virtual std::unique_ptr<HardwareDecoding> systemHardwareDecoding() = 0;

    // The sound inputs connected now, the system's default first.
    virtual QList<VoiceInput> voiceInputs() = 0;
    // On the user-interface thread: records the voice from the input (an
    // empty id: the system's default) into an Opus file at path, on a
    // thread of its own, until the recording is deleted. Whatever goes
    // wrong reaches the listener.
    virtual std::unique_ptr<VoiceRecording> recordVoice(const QString &path, const QByteArray &inputId,
                                                        VoiceRecordingListener &listener) = 0;

    // The engine, loaded at the first call. Where its library cannot be
    // loaded, an engine whose every play fails with the reason.
    static MediaEngine &instance();
};
