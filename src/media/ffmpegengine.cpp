/*
 * Ties the engine interface to its FFmpeg-based parts: a play runs a Playback, sound goes to a Qt
 * audio output, hardware decoding uses VA-API, and voice recording runs threaded. Each call builds
 * a fresh object, and one static engine is handed out through the exported entry.
 */
#include "media/ffmpegengine.h"

#include "media/audiodevicewatch.h"
#include "media/playback.h"
#include "media/playbackrun.h"
#include "media/qtaudiooutput.h"
#include "media/threadedvoicerecording.h"
#include "media/vaapidecoding.h"

#include <QMediaDevices>

namespace {

// Adapts Playback to the PlaybackRun interface that DecodeThread drives, passing the same listener
// and stop flag through.
class FfmpegPlayback : public PlaybackRun
{
public:
    FfmpegPlayback(const QString &path, MediaSource::Streams streams, const MediaOutputs &outputs,
                   PlaybackListener &listener, StopFlag &stop)
        : m_playback(path, streams, outputs, listener, stop)
    {
    }
    void run() override { m_playback.run(); }

private:
    Playback m_playback;
};

} // namespace

std::unique_ptr<PlaybackRun> FfmpegEngine::playback(const QString &path, MediaSource::Streams streams,
                                                    const MediaOutputs &outputs, PlaybackListener &listener,
                                                    StopFlag &stop)
{
    return std::make_unique<FfmpegPlayback>(path, streams, outputs, listener, stop);
}

void FfmpegEngine::watchSystemOutput()
{
    // Called for its effect alone; the watch it returns is not kept here.
    AudioDeviceWatch::instance();
}

std::unique_ptr<AudioOutput> FfmpegEngine::systemOutput()
{
    return std::make_unique<QtAudioOutput>();
}

std::unique_ptr<HardwareDecoding> FfmpegEngine::systemHardwareDecoding()
{
    return std::make_unique<VaapiDecoding>();
}

QList<VoiceInput> FfmpegEngine::voiceInputs()
{
    const QAudioDevice standard = QMediaDevices::defaultAudioInput();
    QList<VoiceInput> inputs;
    for (const QAudioDevice &device : QMediaDevices::audioInputs()) {
        const VoiceInput input{device.id(), device.description()};
        // Devices are matched by id, so the default moves to the front and the rest keep Qt's
        // order: with inputs A, B, C and B the default, the list is B, A, C.
        if (device.id() == standard.id())
            inputs.prepend(input);
        else
            inputs.append(input);
    }
    return inputs;
}

std::unique_ptr<VoiceRecording> FfmpegEngine::recordVoice(const QString &path, const QByteArray &inputId,
                                                          VoiceRecordingListener &listener)
{
    return std::make_unique<ThreadedVoiceRecording>(path, inputId, listener);
}

// What the programs look up when they load the engine library.
extern "C" Q_DECL_EXPORT MediaEngine *voskhornMediaEngine()
{
    // Made at the first lookup and returned on every later one, so all callers share one engine.
    static FfmpegEngine engine;
    return &engine;
}
