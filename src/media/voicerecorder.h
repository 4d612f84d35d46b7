#pragma once

#include "media/voicerecordinglistener.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class MediaEngine;
class VoiceRecording;

// The lecturer's voice recorded into a file, seen from the user-interface
// thread: started, paused and resumed, stopped, with its input level and
// length and a failure told through signals. The recording itself runs in
// the media engine, loaded when the first recording starts.
class VoiceRecorder : public QObject, private VoiceRecordingListener
{
    Q_OBJECT

public:
    // Without an engine, the program's own.
    explicit VoiceRecorder(MediaEngine *engine = nullptr, QObject *parent = nullptr);
    ~VoiceRecorder() override;

    // Records from the input (an empty id: the system's default) into
    // path; a recording under way ends first.
    void start(const QString &path, const QByteArray &inputId);
    // Ends the recording and completes its file.
    void stop();
    void setPaused(bool paused);
    void togglePause() { setPaused(!m_paused); }

    bool isRecording() const { return m_recording != nullptr; }
    bool isPaused() const { return m_paused; }
    QString path() const { return m_path; }

signals:
    // The loudest sound of the moment, from 0 to 1, and the seconds
    // recorded so far.
    void levelChanged(float level, double recordedSeconds);
    void pausedChanged(bool paused);
    // The recording is over for good (stop() or a failure).
    void stopped();
    // What went wrong, in the lecturer's words; the recording has stopped.
    void failed(const QString &problem);

private:
    void voiceLevel(float level, double recordedSeconds) override;
    void voiceFailed(const QString &problem) override;
    void failedOnThisThread(const QString &problem);

    MediaEngine *m_engine;
    std::unique_ptr<VoiceRecording> m_recording;
    QString m_path;
    bool m_paused = false;
};
