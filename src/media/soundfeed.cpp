#include "media/soundfeed.h"

#include "media/audioresampler.h"
#include "media/mediaclock.h"
#include "media/mediaoutputs.h"
#include "media/nullaudiooutput.h"

#include <QCoreApplication>

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {
// Gaps between one piece of sound and the next that are played as silence:
// from the smallest worth filling (below it, the rounding of timestamps) to
// the longest held in memory as silence.
constexpr qint64 LeastGap = 50000;
constexpr qint64 MostSilence = 5000000;
// Silence after the last sound, so that even a clip shorter than the output's
// start-up buffer gets played out.
constexpr qint64 PaddingMicroseconds = 300000;
// How long a sound output may hold sound without playing any of it before
// the clip goes on without it. Sound servers take up to a second to start
// playing a new stream.
constexpr qint64 StuckOutputLimit = 2000000;

// Once per run of the program, however many clips play silent.
void reportSilence(const char *why)
{
    static std::atomic<bool> reported = false;
    if (!reported.exchange(true))
        std::fprintf(stderr, "%s: %s; sound plays silent.\n", qPrintable(QCoreApplication::applicationName()), why);
}
} // namespace

SoundFeed::SoundFeed(const MediaOutputs &outputs)
    : m_outputs(outputs)
{
}

SoundFeed::~SoundFeed()
{
    close();
}

void SoundFeed::open(const AudioFormat &wanted)
{
    m_output = m_outputs.makeAudioOutput();
    std::optional<AudioFormat> format = m_output->open(wanted);
    if (!format) {
        reportSilence("no sound output found");
        m_output = std::make_unique<NullAudioOutput>(*m_outputs.clock);
        format = m_output->open(wanted);
    }
    m_format = *format;
    m_resampler = std::make_unique<AudioResampler>(m_format);
    m_paddingLeft = m_format.bytesPerSecond() * PaddingMicroseconds / 1000000 / 4 * 4;
    restartWatch();
    for (HeldSound &sound : m_held) {
        convert(sound.frame, sound.start);
        av_frame_free(&sound.frame);
    }
    m_held.clear();
    if (m_finished)
        m_resampler->flush(m_sound);
}

void SoundFeed::queue(const AVFrame *frame, qint64 start)
{
    if (m_resampler)
        convert(frame, start);
    else
        m_held.push_back({av_frame_clone(frame), start});
}

// Sound goes on where the sound before it ends; a gap before it is played
// as silence, unless it is too long to hold (then the sound goes on at once).
void SoundFeed::convert(const AVFrame *frame, qint64 start)
{
    const qint64 gap = start - end();
    if (gap > LeastGap && gap <= MostSilence)
        m_sound.append(QByteArray(wholeFrames(gap * m_format.bytesPerSecond() / 1000000), '\0'));
    m_resampler->convert(frame, m_sound);
}

void SoundFeed::finish()
{
    m_finished = true;
    if (m_resampler)
        m_resampler->flush(m_sound);
}

bool SoundFeed::write()
{
    if (!m_output)
        return false;
    qint64 taken = 0;
    const qint64 room = std::min<qint64>(m_output->bytesFree(), m_sound.size());
    if (room > 0) {
        taken = m_output->write(m_sound.constData(), room);
        m_sound.remove(0, taken);
        m_writtenBytes += taken;
    }
    if (m_finished && m_sound.isEmpty())
        pad();
    return taken > 0;
}

void SoundFeed::pad()
{
    const qint64 room = wholeFrames(std::min(m_paddingLeft, m_output->bytesFree()));
    if (room <= 0)
        return;
    const QByteArray silence(room, '\0');
    m_paddingLeft -= m_output->write(silence.constData(), room);
}

// An output that holds sound but plays none of it for long (a device gone
// without the server noticing) would freeze the clip: the rest of it plays
// silent, from where the sound had got to.
void SoundFeed::watchOutput()
{
    const qint64 heard = played();
    const qint64 now = m_outputs.clock->now();
    if (heard != m_lastPlayed || heard >= written()) {
        m_lastPlayed = heard;
        m_playedMovedAt = now;
        return;
    }
    if (now - m_playedMovedAt < StuckOutputLimit)
        return;
    reportSilence("the sound output stopped playing");
    m_start += heard;
    m_writtenBytes = 0;
    m_lastPlayed = 0;
    m_output = std::make_unique<NullAudioOutput>(*m_outputs.clock);
    m_output->open(m_format);
}

void SoundFeed::restartWatch()
{
    m_playedMovedAt = m_outputs.clock->now();
}

qint64 SoundFeed::written() const
{
    return m_format.microsecondsOf(m_writtenBytes);
}

qint64 SoundFeed::played()
{
    return m_output ? std::min(m_output->playedMicroseconds(), written()) : 0;
}

qint64 SoundFeed::queued() const
{
    return m_format.microsecondsOf(m_sound.size());
}

bool SoundFeed::hasRunDry()
{
    return m_sound.isEmpty() && played() >= written();
}

qint64 SoundFeed::end() const
{
    return m_start + m_format.microsecondsOf(m_writtenBytes + m_sound.size());
}

qint64 SoundFeed::wholeFrames(qint64 bytes) const
{
    const qint64 frameBytes = 2 * qint64(m_format.channels);
    return bytes / frameBytes * frameBytes;
}

void SoundFeed::close()
{
    for (HeldSound &sound : m_held)
        av_frame_free(&sound.frame);
    m_held.clear();
    m_output.reset();
    m_resampler.reset();
    m_sound.clear();
}
