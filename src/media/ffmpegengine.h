#pragma once

#include "media/mediaengine.h"

// The media engine proper: clips read and decoded by FFmpeg's libraries,
// sound played through Qt's audio sink on the system's default output. Built
// into the engine library, whose one exported function hands it out.
class FfmpegEngine : public MediaEngine
{
public:
    std::unique_ptr<PlaybackRun> playback(const QString &path, MediaSource::Streams streams,
                                          const MediaOutputs &outputs, PlaybackListener &listener,
                                          StopFlag &stop) override;
    void watchSystemOutput() override;
    std::unique_ptr<AudioOutput> systemOutput() override;
    std::unique_ptr<HardwareDecoding> systemHardwareDecoding() override;
    QList<VoiceInput> voiceInputs() override;
    std::unique_ptr<VoiceRecording> recordVoice(const QString &path, const QByteArray &inputId,
                                                VoiceRecordingListener &listener) override;
};
