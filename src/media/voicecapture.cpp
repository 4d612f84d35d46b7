/*
 * Records one input into an Opus file on the capture's own thread. start() checks the device and
 * the file, then starts a mono 16-bit source whose readyRead feeds take(). take() zeroes the sound
 * while paused, writes it, forces the file out every FlushSamples and tells the peak level every
 * LevelSamples. Silence lasting as long as the input took to open goes before the first sound. A
 * failure is told once and ends the input, and the file keeps what was written.
 */
#include "media/voicecapture.h"

#include "media/voicerecordinglistener.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
// An underrun, or no error at all, gives an empty text, which the caller takes as no failure.
QString sourceProblem(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError:
        return QStringLiteral("the microphone could not be opened");
    case QAudio::IOError:
        return QStringLiteral("the microphone stopped delivering sound");
    case QAudio::FatalError:
        return QStringLiteral("the microphone is no longer available");
    case QAudio::UnderrunError:
    case QAudio::NoError:
        break;
    }
    return {};
}
} // namespace

VoiceCapture::VoiceCapture(const QString &path, const QByteArray &inputId, const QAudioDevice &input,
                           VoiceRecordingListener &listener)
    : m_path(path)
    , m_inputId(inputId)
    , m_device(input)
    , m_listener(listener)
{
    // Started at construction, so the wait for the first sound includes starting the thread and
    // opening the input.
    m_sinceAsked.start();
}

VoiceCapture::~VoiceCapture() = default;

QAudioDevice VoiceCapture::chosenInput(const QByteArray &inputId)
{
    if (inputId.isEmpty())
        return QMediaDevices::defaultAudioInput();
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    const auto found = std::find_if(inputs.begin(), inputs.end(),
                                    [&inputId](const QAudioDevice &input) { return input.id() == inputId; });
    // An id that no connected input has yields a null device, which start() reports.
    return found == inputs.end() ? QAudioDevice() : *found;
}

void VoiceCapture::start()
{
    if (m_device.isNull()) {
        fail(m_inputId.isEmpty() ? QStringLiteral("No microphone is connected.")
                                 : QStringLiteral("The microphone chosen for recording is not connected."));
        return;
    }
    if (!m_file.open(m_path)) {
        fail(QStringLiteral("The recording cannot be written: %1").arg(m_file.error()));
        return;
    }
    QAudioFormat format;
    format.setSampleRate(OpusVoiceFile::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_source = std::make_unique<QAudioSource>(m_device, format);
    connect(m_source.get(), &QAudioSource::stateChanged, this, &VoiceCapture::sourceStateChanged);
    // Sound comes in small portions, so that the file never lags far
    // behind the voice.
    m_source->setBufferSize(BufferSamples * int(sizeof(qint16)));
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        fail(QStringLiteral("The microphone \"%1\" could not be opened.").arg(m_device.description()));
        return;
    }
    // Connected only once the source started without error, so readInput() never runs after a
    // failed start.
    connect(m_input, &QIODevice::readyRead, this, &VoiceCapture::readInput);
}

void VoiceCapture::readInput()
{
    if (!m_input || m_failed)
        return;
    const QByteArray bytes = m_input->readAll();
    std::vector<qint16> samples(size_t(bytes.size()) / sizeof(qint16));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(qint16));
    // No sample has been written yet, so this is the first sound and the opening delay goes in
    // front of it.
    if (m_file.seconds() == 0.0)
        silenceBefore(qsizetype(samples.size()));
    take(samples);
}

// Opening the input takes a moment (longer on a busy machine, or while the
// media engine loads): the file starts with that much silence, so that its
// times are the lecture's from its first slide, as its record's are.
void VoiceCapture::silenceBefore(qsizetype firstSamples)
{
    // For example, a first portion of BufferSamples (200 ms) arriving 700 ms after the ask: 500 ms
    // were waited, so SampleRate/2 zero samples go first.
    const qint64 heardFor = qint64(firstSamples) * 1000 / OpusVoiceFile::SampleRate;
    const qint64 waited = m_sinceAsked.elapsed() - heardFor;
    if (waited <= 0)
        return;
    std::vector<qint16> silence(size_t(waited * OpusVoiceFile::SampleRate / 1000), qint16(0));
    take(silence);
}

// Paused, the file takes silence in place of the sound, so that its times
// go on with the lecture's.
void VoiceCapture::take(std::vector<qint16> &samples)
{
    if (samples.empty())
        return;
    // Zeroed in place, which is why the samples come by reference; the level told for them is then
    // zero too.
    if (m_paused.load(std::memory_order_relaxed))
        std::fill(samples.begin(), samples.end(), qint16(0));
    if (!m_file.write(samples.data(), qsizetype(samples.size()))) {
        fail(QStringLiteral("The recording cannot be written: %1").arg(m_file.error()));
        return;
    }
    m_unflushed += qint64(samples.size());
    if (m_unflushed >= FlushSamples) {
        // The count restarts before the flush; FlushSamples is half a second of sound.
        m_unflushed = 0;
        if (!m_file.flush()) {
            fail(QStringLiteral("The recording cannot be written: %1").arg(m_file.error()));
            return;
        }
    }
    tellLevel(samples);
}

void VoiceCapture::tellLevel(const std::vector<qint16> &samples)
{
    // Scaled by 32768, so -32768 gives exactly 1; the peak covers every sample since the last
    // report.
    for (const qint16 sample : samples)
        m_peak = std::max(m_peak, float(std::abs(int(sample))) / 32768.0f);
    m_sinceLevel += qint64(samples.size());
    if (m_sinceLevel < LevelSamples)
        return;
    m_listener.voiceLevel(std::min(m_peak, 1.0f), m_file.seconds());
    m_sinceLevel = 0;
    m_peak = 0.0f;
}

void VoiceCapture::sourceStateChanged(QAudio::State state)
{
    // Only a stop matters, and only while the source is still held.
    if (state != QAudio::StoppedState || !m_source)
        return;
    const QString problem = sourceProblem(m_source->error());
    if (!problem.isEmpty())
        fail(QStringLiteral("The recording stopped: %1.").arg(problem));
}

void VoiceCapture::stop()
{
    closeInput();
    // A close that fails is told, unless a failure was already told.
    if (m_file.isOpen() && !m_file.close() && !m_failed) {
        m_failed = true;
        m_listener.voiceFailed(QStringLiteral("The recording cannot be completed: %1").arg(m_file.error()));
    }
}

// Told once; what was recorded is kept.
void VoiceCapture::fail(const QString &problem)
{
    if (m_failed)
        return;
    m_failed = true;
    // The input is closed first, so no more sound reaches the file being closed.
    closeInput();
    m_file.close();
    m_listener.voiceFailed(problem);
}

void VoiceCapture::closeInput()
{
    if (!m_source)
        return;
    // Disconnected before stop(), so the stop's own state change and any late readyRead no longer
    // reach this object.
    disconnect(m_source.get(), nullptr, this, nullptr);
    m_source->stop();
    m_source.reset();
    m_input = nullptr;
}
