#include "media/qtaudiooutput.h"

#include "media/audiodevicewatch.h"
#include "media/stoppedsinks.h"

#include <QAudioFormat>
#include <QAudioSink>

#include <algorithm>
#include <utility>

namespace {
// How much sound the sink holds ahead: enough to ride out a busy moment of
// the decode thread, little enough that a stop is heard at once.
constexpr qint64 BufferMicroseconds = 250000;
// How far the position is carried on past the sink's last report.
constexpr qint64 LongestCarry = 100000;

QAudioFormat sinkFormat(const AudioFormat &format)
{
    QAudioFormat sink;
    sink.setSampleRate(format.sampleRate);
    sink.setChannelCount(format.channels);
    sink.setSampleFormat(QAudioFormat::Int16);
    return sink;
}
} // namespace

QtAudioOutput::QtAudioOutput() = default;

QtAudioOutput::~QtAudioOutput()
{
    closeSink();
}

std::optional<AudioFormat> QtAudioOutput::open(const AudioFormat &wanted)
{
    AudioDeviceWatch &watch = AudioDeviceWatch::instance();
    m_deviceGeneration = watch.generation();
    const QAudioDevice device = watch.defaultOutput();
    if (device.isNull())
        return std::nullopt;
    m_format = {wanted.sampleRate, std::clamp(wanted.channels, 1, 2)};
    if (m_format.sampleRate <= 0 || !device.isFormatSupported(sinkFormat(m_format)))
        m_format = {device.preferredFormat().sampleRate(), std::clamp(device.preferredFormat().channelCount(), 1, 2)};
    if (!startSink(device))
        return std::nullopt;
    return m_format;
}

bool QtAudioOutput::startSink(const QAudioDevice &device)
{
    m_device = device;
    const quint64 stopsBefore = StoppedSinks::instance().mark();
    m_sink = std::make_unique<QAudioSink>(device, sinkFormat(m_format));
    m_sink->setBufferSize(int(m_format.bytesPerSecond() * BufferMicroseconds / 1000000));
    m_input = m_sink->start();
    m_writtenBytes = 0;
    m_reported = -1;
    m_played = 0;
    if (m_input && m_sink->error() == QAudio::NoError) {
        m_startedAfter = stopsBefore;
        return true;
    }
    closeSink();
    return false;
}

// A sink that started has become ready: the sinks stopped before it started
// can no longer be called.
void QtAudioOutput::closeSink()
{
    if (!m_sink)
        return;
    if (m_sink->state() != QAudio::SuspendedState)
        m_sink->stop();
    m_input = nullptr;
    StoppedSinks &stopped = StoppedSinks::instance();
    stopped.keep(std::move(m_sink));
    if (const std::optional<quint64> started = std::exchange(m_startedAfter, std::nullopt))
        stopped.releaseKeptBefore(*started);
}

// What the old output still held counts as played: it is skipped rather than
// heard twice or late.
void QtAudioOutput::followDefaultOutput()
{
    AudioDeviceWatch &watch = AudioDeviceWatch::instance();
    const quint64 generation = watch.generation();
    if (generation == m_deviceGeneration)
        return;
    m_deviceGeneration = generation;
    const QAudioDevice device = watch.defaultOutput();
    if (device.isNull() || device.id() == m_device.id())
        return;
    m_playedBefore += m_format.microsecondsOf(m_writtenBytes);
    closeSink();
    startSink(device);
}

qint64 QtAudioOutput::bytesFree()
{
    followDefaultOutput();
    return m_sink ? m_sink->bytesFree() : 0;
}

// bytesFree() may move the sound to another output and with it replace (or
// lose) the sink's input device: the device is looked at only after it.
qint64 QtAudioOutput::write(const char *data, qint64 size)
{
    const qint64 room = std::min(size, bytesFree());
    if (!m_input || room <= 0)
        return 0;
    const qint64 taken = std::max<qint64>(0, m_input->write(data, room));
    m_writtenBytes += taken;
    return taken;
}

qint64 QtAudioOutput::playedMicroseconds()
{
    if (!m_sink)
        return m_playedBefore;
    const qint64 reported = m_sink->processedUSecs();
    if (reported != m_reported) {
        m_reported = reported;
        m_sinceReport.start();
    }
    const qint64 carried = std::min(m_sinceReport.nsecsElapsed() / 1000, LongestCarry);
    const qint64 played = std::min(reported + carried, m_format.microsecondsOf(m_writtenBytes));
    // A report may fall behind the position carried on: time never runs back.
    m_played = std::max(m_played, played);
    return m_playedBefore + m_played;
}
