#pragma once

#include "media/voicerecording.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <memory>

class VoiceCapture;
class VoiceRecordingListener;

// A voice recording captured and encoded on a thread of its own, so that
// the lecture's windows never wait for the microphone, the encoder or the
// disk.
class ThreadedVoiceRecording : public VoiceRecording
{
public:
    ThreadedVoiceRecording(const QString &path, const QByteArray &inputId, VoiceRecordingListener &listener);
    // Waits for the file to be completed.
    ~ThreadedVoiceRecording() override;

    void setPaused(bool paused) override;

private:
    QThread m_thread;
    std::unique_ptr<VoiceCapture> m_capture;
};
