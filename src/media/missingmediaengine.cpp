/*
 * Stands in for a media engine that could not be loaded: each playback it hands out is a run that,
 * when run, reports the stored problem to its listener as a failed clip. Each voice recording
 * tells its listener the same problem at once and returns null. It gives no sound output and no
 * hardware decoding.
 */
#include "media/missingmediaengine.h"

#include "media/audiooutput.h"
#include "media/hardwaredecoding.h"
#include "media/playbacklistener.h"
#include "media/playbackrun.h"
#include "media/voicerecording.h"
#include "media/voicerecordinglistener.h"

namespace {

class FailedPlayback : public PlaybackRun
{
public:
    FailedPlayback(PlaybackListener &listener, const QString &problem)
        : m_listener(listener)
        , m_problem(problem)
    {
    }
    // The failure reaches the listener only when the run is run, not when playback() makes it.
    void run() override { m_listener.clipFailed(m_problem); }

private:
    PlaybackListener &m_listener;
    QString m_problem;
};

} // namespace

MissingMediaEngine::MissingMediaEngine(const QString &problem)
    : m_problem(problem)
{
}

std::unique_ptr<PlaybackRun> MissingMediaEngine::playback(const QString &, MediaSource::Streams,
                                                          const MediaOutputs &, PlaybackListener &listener,
                                                          StopFlag &)
{
    return std::make_unique<FailedPlayback>(listener, m_problem);
}

std::unique_ptr<AudioOutput> MissingMediaEngine::systemOutput()
{
    return nullptr;
}

std::unique_ptr<HardwareDecoding> MissingMediaEngine::systemHardwareDecoding()
{
    return nullptr;
}

std::unique_ptr<VoiceRecording> MissingMediaEngine::recordVoice(const QString &, const QByteArray &,
                                                                VoiceRecordingListener &listener)
{
    listener.voiceFailed(m_problem);
    return nullptr;
}
