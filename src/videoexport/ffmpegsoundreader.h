/*
 * Decoded frames pass through the resampler into m_ready, a byte buffer that read() drains;
 * m_ended stops decoding after the final flush.
 */
#pragma once

#include "media/audioresampler.h"
#include "videoexport/streamdecoder.h"
#include "videoexport/videoencoding.h"

// A file's sound through FFmpeg's decoders and resampler.
class FfmpegSoundReader : public SoundReader
{
public:
    FfmpegSoundReader(int sampleRate, int channels);
    bool open(const QString &path);
    QByteArray read(qint64 bytes) override;

private:
    StreamDecoder m_decoder;
    AudioResampler m_resampler;
    QByteArray m_ready;
    bool m_ended = false;
};
