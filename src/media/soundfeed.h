#pragma once

#include "media/audiooutput.h"

#include <QByteArray>

#include <memory>
#include <vector>

class AudioResampler;
struct AVFrame;
struct MediaOutputs;

// The sound of one play on its way into the sound output, on the clip's
// decode thread.
//
// Decoded sound waits in a queue, converted to what the output takes; a gap
// between one piece and the next is played as silence, and sound decoded
// before the output opens is held until it does. What the output has room
// for is written into it, and silence after the last sound lets even a clip
// shorter than the output's start-up buffer be played out. The feed knows
// where on the clip's clock its sound starts, how much of it has been
// written and how much heard: the clock of a clip with sound follows that.
// An output that holds sound but plays none of it for long is replaced by
// one that plays nowhere, from where the sound had got to.
class SoundFeed
{
public:
    explicit SoundFeed(const MediaOutputs &outputs);
    ~SoundFeed();
    SoundFeed(const SoundFeed &) = delete;
    SoundFeed &operator=(const SoundFeed &) = delete;

    // Opens an output for sound in about `wanted` (one that plays nowhere
    // where the machine has none) and queues the sound held until now.
    void open(const AudioFormat &wanted);
    bool isOpen() const { return m_output != nullptr; }
    // Sound pieces held until the output opens.
    std::size_t heldPieces() const { return m_held.size(); }

    // Queues the frame's sound, which starts at `start` on the clip's clock.
    void queue(const AVFrame *frame, qint64 start);
    // No more sound comes: what the converter holds back is queued, and
    // silence follows the last of it.
    void finish();
    // Writes into the output as much as it takes now; true when any sound went.
    bool write();
    // Looks whether the output still plays what it took; call it while the
    // clip's clock follows the sound. restartWatch() starts the watch over.
    void watchOutput();
    void restartWatch();

    // Where the written sound starts on the clip's clock, in microseconds.
    qint64 start() const { return m_start; }
    void startAt(qint64 time) { m_start = time; }
    // Microseconds of sound written into the output, and heard of them.
    qint64 written() const;
    qint64 played();
    // Microseconds of sound queued and not yet written.
    qint64 queued() const;
    bool hasQueued() const { return !m_sound.isEmpty(); }
    // Nothing queued, and everything written has been heard.
    bool hasRunDry();

    // Closes the output; on the thread that opened it.
    void close();

private:
    struct HeldSound {
        AVFrame *frame;
        qint64 start;
    };

    void convert(const AVFrame *frame, qint64 start);
    qint64 end() const;
    void pad();
    qint64 wholeFrames(qint64 bytes) const;

    const MediaOutputs &m_outputs;
    std::unique_ptr<AudioOutput> m_output;
    std::unique_ptr<AudioResampler> m_resampler;
    AudioFormat m_format;
    std::vector<HeldSound> m_held;
    QByteArray m_sound;
    bool m_finished = false;
    qint64 m_writtenBytes = 0;
    qint64 m_paddingLeft = 0;
    qint64 m_start = 0;
    qint64 m_lastPlayed = 0;
    qint64 m_playedMovedAt = 0;
};
