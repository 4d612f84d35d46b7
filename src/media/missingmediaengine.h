#pragma once

#include "media/mediaengine.h"

// Stands in for an engine whose library could not be loaded (a broken
// installation): every clip fails at once with the reason, as a file that
// cannot be opened does.
class MissingMediaEngine : public MediaEngine
{
public:
    explicit MissingMediaEngine(const QString &problem);

    std::unique_ptr<PlaybackRun> playback(const QString &path, MediaSource::Streams streams,
                                          const MediaOutputs &outputs, PlaybackListener &listener,
                                          StopFlag &stop) override;
    void watchSystemOutput() override {}
    // None: no play ever gets as far as its sound.
    std::unique_ptr<AudioOutput> systemOutput() override;
    std::unique_ptr<HardwareDecoding> systemHardwareDecoding() override;
    QList<VoiceInput> voiceInputs() override { return {}; }
    // None: the listener hears the reason at once.
    std::unique_ptr<VoiceRecording> recordVoice(const QString &path, const QByteArray &inputId,
                                                VoiceRecordingListener &listener) override;

private:
    QString m_problem;
};
