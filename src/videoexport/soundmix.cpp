/*
 * Mixes a lecture's sound into interleaved signed 16-bit samples, a stretch at a time. The
 * narration is read straight through, and one Voice for each clip and movie is placed at its own
 * sample range. Each call to until returns the samples from where the last call stopped up to the
 * given time, and drops the voices that have ended.
 */
#include "videoexport/soundmix.h"

#include "platform/caseblindlookup.h"
#include "videoexport/lecturetimeline.h"
#include "videoexport/videoencoding.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstring>

SoundMix::SoundMix(const LectureTimeline &timeline, const QString &showFolder, const QString &narrationPath,
                   VideoEncoding &encoding, int sampleRate, int channels)
    : m_encoding(encoding)
    , m_sampleRate(sampleRate)
    , m_channels(channels)
{
    // At 48000 Hz, for example, 1500 ms gives sample 72000.
    const auto sampleOf = [sampleRate](qint64 ms) { return ms * sampleRate / 1000; };
    for (const LectureTimeline::Span &clip : timeline.clips)
        m_voices << std::make_shared<Voice>(Voice{clip.value, sampleOf(clip.startMs), sampleOf(clip.endMs), {}, false});
    for (const LectureTimeline::Span &movie : timeline.movies)
        m_voices << std::make_shared<Voice>(Voice{CaseBlindLookup::path(showFolder, movie.value),
                                                  sampleOf(movie.startMs), sampleOf(movie.endMs), {}, false});
    if (!narrationPath.isEmpty() && QFileInfo(narrationPath).isFile())
        m_narration = encoding.sound(narrationPath, sampleRate, channels);
}

SoundMix::~SoundMix() = default;

QByteArray SoundMix::until(qint64 ms)
{
    // The max makes a time earlier than what is already made return an empty array.
    const qint64 to = std::max(m_made, ms * m_sampleRate / 1000);
    const qint64 frameBytes = 2 * m_channels;
    QByteArray mix((to - m_made) * frameBytes, '\0');
    if (m_narration)
        mixInto(mix, m_narration->read(mix.size()));
    for (const std::shared_ptr<Voice> &voice : std::as_const(m_voices))
        addVoice(*voice, mix, m_made, to);
    // A voice whose end has been reached is dropped, and its reader is released with it.
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [to](const std::shared_ptr<Voice> &voice) { return voice->endSample <= to; }),
                   m_voices.end());
    m_made = to;
    return mix;
}

// A voice is opened when it starts and read for the part of the stretch
// it plays in.
void SoundMix::addVoice(Voice &voice, QByteArray &mix, qint64 from, qint64 to)
{
    // Only the overlap of the stretch with the voice's range is read.
    const qint64 start = std::max(from, voice.startSample);
    const qint64 end = std::min(to, voice.endSample);
    if (start >= end)
        return;
    // A voice is opened on its first overlap. Since opened is set first, a failed open is not
    // tried again, and the voice stays silent.
    if (!voice.opened) {
        voice.opened = true;
        voice.reader = m_encoding.sound(voice.path, m_sampleRate, m_channels);
    }
    if (!voice.reader)
        return;
    const qint64 frameBytes = 2 * m_channels;
    // Silence fills the stretch up to the voice's start: with the stretch starting at sample 1000
    // and the voice at 1500, 500 silent sample frames come first.
    QByteArray part((start - from) * frameBytes, '\0');
    part += voice.reader->read((end - start) * frameBytes);
    mixInto(mix, part);
}

void SoundMix::mixInto(QByteArray &mix, const QByteArray &track)
{
    // Only the shorter of the two is mixed, so a short read leaves the rest of the mix as it was.
    const qsizetype count = std::min(mix.size(), track.size()) / 2;
    auto *into = reinterpret_cast<std::int16_t *>(mix.data());
    const auto *from = reinterpret_cast<const std::int16_t *>(track.constData());
    for (qsizetype i = 0; i < count; ++i)
        into[i] = std::int16_t(std::clamp(int(into[i]) + int(from[i]), -32768, 32767));
}
