#pragma once

#include <QString>

extern "C" {
#include <libavutil/avutil.h>
}

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

// One stream of a file decoded from its start, frame by frame: the one
// piece the export's movie and sound readers share.
class StreamDecoder
{
public:
    StreamDecoder() = default;
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder &) = delete;
    StreamDecoder &operator=(const StreamDecoder &) = delete;

    // The file's best stream of the type; false when there is none to decode.
    bool open(const QString &path, AVMediaType type, int threads);
    // The next decoded frame, valid until the next call; nullptr at the end.
    AVFrame *next();
    // The frame's time from the stream's start in milliseconds.
    qint64 millisecondsOf(const AVFrame *frame) const;
    const AVCodecContext *codec() const { return m_codec; }
    const AVStream *stream() const { return m_stream; }
    AVFormatContext *format() const { return m_format; }

private:
    bool readPacket();

    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    AVStream *m_stream = nullptr;
    bool m_flushed = false;
};
