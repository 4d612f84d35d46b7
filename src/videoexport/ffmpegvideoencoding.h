#pragma once

#include "videoexport/videoencoding.h"

// The export's encoders and decoders through FFmpeg's libraries; built into
// the encoding library, whose one exported function hands it out.
class FfmpegVideoEncoding : public VideoEncoding
{
public:
    std::unique_ptr<VideoWriter> writer() override;
    std::unique_ptr<SoundReader> sound(const QString &path, int sampleRate, int channels) override;
    std::unique_ptr<MovieReader> movie(const QString &path, const QSize &bounds) override;
    qint64 durationMs(const QString &path) override;
};
