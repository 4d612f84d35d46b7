/*
 * Decodes a file's sound on one thread and returns converted bytes in the amounts asked for,
 * decoding only until enough are buffered or the stream ends.
 */
#include "videoexport/ffmpegsoundreader.h"

FfmpegSoundReader::FfmpegSoundReader(int sampleRate, int channels)
    : m_resampler(AudioFormat{sampleRate, channels})
{
}

bool FfmpegSoundReader::open(const QString &path)
{
    return m_decoder.open(path, AVMEDIA_TYPE_AUDIO, 1);
}

QByteArray FfmpegSoundReader::read(qint64 bytes)
{
    while (!m_ended && m_ready.size() < bytes) {
        if (const AVFrame *frame = m_decoder.next()) {
            m_resampler.convert(frame, m_ready);
            continue;
        }
        m_resampler.flush(m_ready);
        m_ended = true;
    }
    // Once the stream has ended, a short or empty result means the sound is used up.
    const QByteArray taken = m_ready.left(bytes);
    m_ready.remove(0, taken.size());
    return taken;
}
