#pragma once

#include "media/audiooutput.h"

class MediaClock;

// Plays sound nowhere, at the pace of a clock: what it takes is played as the
// clock moves on, so a clip on it keeps its time and ends when its sound
// would. Clips play on it when the machine has no sound output, and tests
// play on it with a simulated clock. It notes the loudest sample it took.
class NullAudioOutput : public AudioOutput
{
public:
    explicit NullAudioOutput(const MediaClock &clock);

    std::optional<AudioFormat> open(const AudioFormat &wanted) override;
    qint64 bytesFree() override;
    qint64 write(const char *data, qint64 size) override;
    qint64 playedMicroseconds() override;

    // The largest sample magnitude written so far (0 to 32768).
    int peak() const { return m_peak; }

private:
    void catchUp();

    const MediaClock &m_clock;
    AudioFormat m_format;
    qint64 m_writtenBytes = 0;
    qint64 m_playedMicroseconds = 0;
    qint64 m_lastLook = 0;
    int m_peak = 0;
};
