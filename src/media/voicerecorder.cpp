/*
 * Runs a VoiceRecording from the engine for the user-interface thread and brings its listener
 * calls back there as signals; stop() emits stopped only when a recording was running.
 */
#include "media/voicerecorder.h"

#include "media/mediaengine.h"
#include "media/voicerecording.h"

VoiceRecorder::VoiceRecorder(MediaEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

VoiceRecorder::~VoiceRecorder()
{
    // Ended in the body while the object is still whole, so calls from the recording's thread
    // during its ending meet a live listener; unlike stop(), this emits no signal.
    m_recording.reset();
}

void VoiceRecorder::start(const QString &path, const QByteArray &inputId)
{
    stop();
    m_path = path;
    MediaEngine &engine = m_engine ? *m_engine : MediaEngine::instance();
    m_recording = engine.recordVoice(path, inputId, *this);
    // A pause set before starting carries over to the new recording.
    if (m_recording && m_paused)
        m_recording->setPaused(true);
}

void VoiceRecorder::stop()
{
    if (!m_recording)
        return;
    m_recording.reset();
    emit stopped();
}

void VoiceRecorder::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    if (m_recording)
        m_recording->setPaused(paused);
    emit pausedChanged(paused);
}

// The listener's calls come from the recording's thread; they are carried
// out on this object's, and not at all once it is gone.
void VoiceRecorder::voiceLevel(float level, double recordedSeconds)
{
    QMetaObject::invokeMethod(
        this, [this, level, recordedSeconds] { emit levelChanged(level, recordedSeconds); }, Qt::QueuedConnection);
}

void VoiceRecorder::voiceFailed(const QString &problem)
{
    QMetaObject::invokeMethod(this, [this, problem] { failedOnThisThread(problem); }, Qt::QueuedConnection);
}

void VoiceRecorder::failedOnThisThread(const QString &problem)
{
    // The stopped signal comes before failed.
    stop();
    emit failed(problem);
}
