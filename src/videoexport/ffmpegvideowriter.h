/*
 * Declares a VideoWriter that owns FFmpeg's muxer, its two encoder contexts and their streams, a
 * reusable picture frame, sound frame and packet, a pixel converter, a resampler and a sample
 * queue, all as raw pointers that start null. Each call reports success as a bool, and error()
 * hands back the message kept in m_error, which fail records with an optional FFmpeg error code
 * that defaults to 0.
 */
#pragma once

#include "videoexport/videoencoding.h"

struct AVAudioFifo;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;
struct SwsContext;

// Writes MP4 (libx264 and AAC) or WebM (VP9 and Opus) with FFmpeg's
// encoders and muxers: one encoder per stream, sound gathered into whole
// encoder frames, chapters put on the file before its header.
class FfmpegVideoWriter : public VideoWriter
{
public:
    FfmpegVideoWriter() = default;
    ~FfmpegVideoWriter() override;
    // Copying is removed because a copy would hold the same raw FFmpeg pointers as the writer it
    // came from.
    FfmpegVideoWriter(const FfmpegVideoWriter &) = delete;
    FfmpegVideoWriter &operator=(const FfmpegVideoWriter &) = delete;

    bool open(const QString &path, const VideoFormat &format) override;
    bool writePicture(const QImage &picture, qint64 ms) override;
    bool writeSound(const QByteArray &samples) override;
    bool finish(qint64 endMs) override;
    QString error() const override { return m_error; }

private:
    bool openVideo(const VideoFormat &format);
    bool openAudio(const VideoFormat &format);
    void addChapters(const QList<VideoChapter> &chapters);
    bool encode(AVCodecContext *codec, AVStream *stream, const AVFrame *frame);
    bool encodeWholeSoundFrames(bool includingLast);
    bool fail(const QString &what, int error = 0);

    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_video = nullptr;
    AVCodecContext *m_audio = nullptr;
    AVStream *m_videoStream = nullptr;
    AVStream *m_audioStream = nullptr;
    AVFrame *m_picture = nullptr;
    AVFrame *m_sound = nullptr;
    AVPacket *m_packet = nullptr;
    SwsContext *m_toYuv = nullptr;
    SwrContext *m_toEncoder = nullptr;
    AVAudioFifo *m_fifo = nullptr;
    int m_channels = 2;
    qint64 m_samplesEncoded = 0;
    qint64 m_lastMs = -1;
    qint64 m_lastKeyMs = -1;
    QImage m_lastPicture;
    bool m_headerWritten = false;
    QString m_error;
};
