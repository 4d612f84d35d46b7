/*
 * Hands out FFmpeg-backed writers and readers. Each reader is opened at once and replaced by
 * nullptr when opening fails, so callers only ever get readers that opened.
 */
#include "videoexport/ffmpegvideoencoding.h"

#include "videoexport/ffmpegmoviereader.h"
#include "videoexport/ffmpegsoundreader.h"
#include "videoexport/ffmpegvideowriter.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

std::unique_ptr<VideoWriter> FfmpegVideoEncoding::writer()
{
    return std::make_unique<FfmpegVideoWriter>();
}

std::unique_ptr<SoundReader> FfmpegVideoEncoding::sound(const QString &path, int sampleRate, int channels)
{
    auto reader = std::make_unique<FfmpegSoundReader>(sampleRate, channels);
    if (!reader->open(path))
        return nullptr;
    return reader;
}

std::unique_ptr<MovieReader> FfmpegVideoEncoding::movie(const QString &path, const QSize &bounds)
{
    auto reader = std::make_unique<FfmpegMovieReader>(bounds);
    if (!reader->open(path))
        return nullptr;
    return reader;
}

qint64 FfmpegVideoEncoding::durationMs(const QString &path)
{
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return 0;
    qint64 duration = 0;
    if (avformat_find_stream_info(format, nullptr) >= 0 && format->duration != AV_NOPTS_VALUE)
        duration = format->duration / (AV_TIME_BASE / 1000);
    avformat_close_input(&format);
    return duration;
}

extern "C" Q_DECL_EXPORT VideoEncoding *voskhornVideoEncoding()
{
    // The entry point limits FFmpeg's log to fatal errors and returns one function-local static
    // instance, the same on every call.
    av_log_set_level(AV_LOG_FATAL);
    static FfmpegVideoEncoding encoding;
    return &encoding;
}
