#pragma once

#include "media/opusvoicefile.h"

#include <QAudio>
#include <QAudioDevice>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class QAudioSource;
class QIODevice;
class VoiceRecordingListener;

// Captures a sound input with Qt's audio source and writes what it hears
// to an Opus file, forcing the file to the disk twice a second. Lives on a
// thread of its own: start() and stop() run there.
class VoiceCapture : public QObject
{
    Q_OBJECT

public:
    // The file is forced to the disk at least this often, in samples.
    static constexpr int FlushSamples = OpusVoiceFile::SampleRate / 2;
    // The input level is told this often, in samples.
    static constexpr int LevelSamples = OpusVoiceFile::SampleRate / 10;
    // The sound system hands over what it heard this often, in samples.
    static constexpr int BufferSamples = OpusVoiceFile::SampleRate / 5;

    // The input is the one chosen by its id (an empty id: the system's
    // default), a null device when that one is not connected.
    VoiceCapture(const QString &path, const QByteArray &inputId, const QAudioDevice &input,
                 VoiceRecordingListener &listener);
    ~VoiceCapture() override;

    // On the user-interface thread, where the system's inputs are listed:
    // the input of the id, or a null device when it is not connected.
    static QAudioDevice chosenInput(const QByteArray &inputId);

    void start();
    // Ends the capture and completes the file.
    void stop();
    // From any thread.
    void setPaused(bool paused) { m_paused.store(paused, std::memory_order_relaxed); }

private:
    void readInput();
    void take(std::vector<qint16> &samples);
    void silenceBefore(qsizetype firstSamples);
    void tellLevel(const std::vector<qint16> &samples);
    void sourceStateChanged(QAudio::State state);
    void fail(const QString &problem);
    void closeInput();

    QString m_path;
    QByteArray m_inputId;
    QAudioDevice m_device;
    VoiceRecordingListener &m_listener;
    std::atomic<bool> m_paused = false;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_input = nullptr;
    OpusVoiceFile m_file;
    qint64 m_unflushed = 0;
    qint64 m_sinceLevel = 0;
    float m_peak = 0.0f;
    bool m_failed = false;
    // Runs from the moment the recording was asked for, on the lecture's
    // first slide, until the first sound arrives.
    QElapsedTimer m_sinceAsked;
};
