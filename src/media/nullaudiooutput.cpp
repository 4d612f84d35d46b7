#include "media/nullaudiooutput.h"

#include "media/mediaclock.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {
// As much sound as it holds unplayed, like a sound card's buffer.
constexpr qint64 BufferMicroseconds = 200000;
// The rate taken when a clip asks for none (its file names no rate): at no
// rate at all nothing would ever play and the clock would stand still.
constexpr int UsualRate = 48000;
}

NullAudioOutput::NullAudioOutput(const MediaClock &clock)
    : m_clock(clock)
{
}

std::optional<AudioFormat> NullAudioOutput::open(const AudioFormat &wanted)
{
    m_format = {wanted.sampleRate > 0 ? wanted.sampleRate : UsualRate, std::clamp(wanted.channels, 1, 2)};
    m_lastLook = m_clock.now();
    return m_format;
}

// Played sound moves on with the clock but never beyond what was written: an
// output that runs dry waits for more, as a real one plays silence.
void NullAudioOutput::catchUp()
{
    const qint64 now = m_clock.now();
    m_playedMicroseconds = std::min(m_format.microsecondsOf(m_writtenBytes), m_playedMicroseconds + (now - m_lastLook));
    m_lastLook = now;
}

qint64 NullAudioOutput::bytesFree()
{
    catchUp();
    const qint64 room = BufferMicroseconds - (m_format.microsecondsOf(m_writtenBytes) - m_playedMicroseconds);
    const qint64 frameBytes = 2 * qint64(m_format.channels);
    return std::max<qint64>(0, room * m_format.bytesPerSecond() / 1000000 / frameBytes * frameBytes);
}

qint64 NullAudioOutput::write(const char *data, qint64 size)
{
    const qint64 taken = std::min(size, bytesFree());
    for (qint64 i = 0; i + 1 < taken; i += 2)
        m_peak = std::max(m_peak, std::abs(int(qFromLittleEndian<qint16>(data + i))));
    m_writtenBytes += taken;
    return taken;
}

qint64 NullAudioOutput::playedMicroseconds()
{
    catchUp();
    return m_playedMicroseconds;
}
