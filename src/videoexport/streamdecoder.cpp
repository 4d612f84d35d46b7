/*
 * Decodes one stream of a media file with the FFmpeg libraries. open picks the best stream of the
 * asked type and sets up its decoder. next feeds that decoder packets of the stream until a frame
 * comes out. millisecondsOf turns a frame's timestamp into milliseconds from the stream's start.
 * One packet and one frame are reused across calls, so each frame returned is overwritten by the
 * next call.
 */
#include "videoexport/streamdecoder.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

// Damaged packets are passed over; this many in a row end the stream.
constexpr int MostFailures = 50;

StreamDecoder::~StreamDecoder()
{
    // Each of these frees takes a null member, so a decoder that never opened, or failed halfway
    // through open, is torn down the same way.
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
}

bool StreamDecoder::open(const QString &path, AVMediaType type, int threads)
{
    if (avformat_open_input(&m_format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0
        || avformat_find_stream_info(m_format, nullptr) < 0)
        return false;
    const AVCodec *decoder = nullptr;
    const int index = av_find_best_stream(m_format, type, -1, -1, &decoder, 0);
    if (index < 0 || !decoder)
        return false;
    m_stream = m_format->streams[index];
    m_codec = avcodec_alloc_context3(decoder);
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    // A failure here returns with the members made so far; the destructor frees them.
    if (!m_codec || !m_packet || !m_frame || avcodec_parameters_to_context(m_codec, m_stream->codecpar) < 0)
        return false;
    m_codec->thread_count = threads;
    m_codec->pkt_timebase = m_stream->time_base;
    return avcodec_open2(m_codec, decoder, nullptr) >= 0;
}

AVFrame *StreamDecoder::next()
{
    if (!m_codec)
        return nullptr;
    // failures counts only packets refused in a row: an accepted packet resets it to 0, so 50
    // refusals in a row end the stream with nullptr.
    for (int failures = 0; failures < MostFailures;) {
        const int received = avcodec_receive_frame(m_codec, m_frame);
        if (received == 0)
            return m_frame;
        // Any error other than a need for more input, or a need for input after the drain has
        // begun, ends the stream.
        if (received != AVERROR(EAGAIN) || m_flushed)
            return nullptr;
        // At the end of the file a null packet starts the drain, so frames the decoder still holds
        // come out; m_flushed keeps it from being sent twice.
        if (!readPacket()) {
            m_flushed = true;
            avcodec_send_packet(m_codec, nullptr);
            continue;
        }
        failures = avcodec_send_packet(m_codec, m_packet) < 0 ? failures + 1 : 0;
        av_packet_unref(m_packet);
    }
    return nullptr;
}

bool StreamDecoder::readPacket()
{
    // Packets of other streams are unreferenced at once and skipped.
    while (av_read_frame(m_format, m_packet) >= 0) {
        if (m_packet->stream_index == m_stream->index)
            return true;
        av_packet_unref(m_packet);
    }
    return false;
}

qint64 StreamDecoder::millisecondsOf(const AVFrame *frame) const
{
    qint64 time = frame->best_effort_timestamp;
    if (time == AV_NOPTS_VALUE)
        return 0;
    // Subtracting the start time makes the first frame read near 0 even when the file's clock
    // starts later: with a time base of 1/90000, 180000 ticks past the start give 2000 ms.
    if (m_stream->start_time != AV_NOPTS_VALUE)
        time -= m_stream->start_time;
    return av_rescale_q(time, m_stream->time_base, AVRational{1, 1000});
}
