/*
 * Writes mono 16-bit samples at SampleRate as Opus in an Ogg file, through the file's own
 * descriptor. open() creates the file, sets up the encoder and a muxer whose output goes through
 * writeOut(), and puts the headers on the disk. write() gathers samples into one frame of the
 * encoder's size and encodes each full one; flush() closes the current page and syncs; close()
 * encodes the rest, drains the encoder, writes the trailer and syncs. The first error is kept, and
 * a failed step returns false.
 */
#include "media/opusvoicefile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Plenty for a voice in one channel.
constexpr int BitRate = 32000;
// The muxer's buffer in front of writeOut(); syncToDisk() empties it with avio_flush.
constexpr int IoBufferSize = 4096;

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// The system's Opus library where FFmpeg was built with it, else FFmpeg's own.
const AVCodec *opusEncoder()
{
    if (const AVCodec *codec = avcodec_find_encoder_by_name("libopus"))
        return codec;
    return avcodec_find_encoder(AV_CODEC_ID_OPUS);
}
} // namespace

OpusVoiceFile::~OpusVoiceFile()
{
    close();
}

bool OpusVoiceFile::open(const QString &path)
{
    // A file still open from an earlier open() is ended as close() ends it, before any state is
    // reset.
    close();
    m_path = path;
    m_error.clear();
    m_pending = 0;
    m_nextPts = 0;
    m_samples = 0;
    m_descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_descriptor < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // On any failure after the file exists, everything allocated is released and the half-made
    // file removed.
    if (!openEncoder() || !openMuxer() || !flush()) {
        release();
        QFile::remove(path);
        return false;
    }
    return true;
}

bool OpusVoiceFile::openEncoder()
{
    const AVCodec *codec = opusEncoder();
    if (!codec)
        return fail(QStringLiteral("no Opus encoder is installed"));
    m_encoder = avcodec_alloc_context3(codec);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_encoder || !m_frame || !m_packet)
        return failOn(AVERROR(ENOMEM));
    m_encoder->sample_rate = SampleRate;
    m_encoder->sample_fmt = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&m_encoder->ch_layout, 1);
    m_encoder->bit_rate = BitRate;
    m_encoder->time_base = AVRational{1, SampleRate};
    // FFmpeg's own encoder is still marked experimental.
    m_encoder->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    // Its result is not checked: an encoder without this option keeps its default.
    av_opt_set(m_encoder->priv_data, "application", "voip", 0);
    if (const int code = avcodec_open2(m_encoder, codec, nullptr); code < 0)
        return failOn(code);
    m_frame->format = m_encoder->sample_fmt;
    m_frame->sample_rate = SampleRate;
    av_channel_layout_copy(&m_frame->ch_layout, &m_encoder->ch_layout);
    // An encoder that names no frame size gets 20 ms frames: 48000 / 50 = 960 samples.
    m_frame->nb_samples = m_encoder->frame_size > 0 ? m_encoder->frame_size : SampleRate / 50;
    if (const int code = av_frame_get_buffer(m_frame, 0); code < 0)
        return failOn(code);
    return true;
}

// The Ogg pages go out through the file's own descriptor, so that flush()
// can force them to the disk.
bool OpusVoiceFile::openMuxer()
{
    if (const int code = avformat_alloc_output_context2(&m_format, nullptr, "opus", nullptr); code < 0)
        return failOn(code);
    auto *buffer = static_cast<unsigned char *>(av_malloc(IoBufferSize));
    // With no seek callback the muxer writes straight through; `this` as opaque lets writeOut()
    // reach the descriptor.
    m_format->pb = buffer ? avio_alloc_context(buffer, IoBufferSize, 1, this, nullptr, &OpusVoiceFile::writeOut, nullptr)
                          : nullptr;
    if (!m_format->pb) {
        // The context was not made, so the buffer is still this code's to free; once it is,
        // release() frees it through pb->buffer.
        av_free(buffer);
        return failOn(AVERROR(ENOMEM));
    }
    AVStream *stream = avformat_new_stream(m_format, nullptr);
    if (!stream)
        return failOn(AVERROR(ENOMEM));
    stream->time_base = m_encoder->time_base;
    if (const int code = avcodec_parameters_from_context(stream->codecpar, m_encoder); code < 0)
        return failOn(code);
    if (const int code = avformat_write_header(m_format, nullptr); code < 0)
        return failOn(code);
    return true;
}

int OpusVoiceFile::writeOut(void *opaque, quint8 *bytes, int size)
{
    const int descriptor = static_cast<OpusVoiceFile *>(opaque)->m_descriptor;
    int done = 0;
    // Loops over short writes so the whole piece goes out; EINTR retries, and zero bytes written
    // counts as EIO so the loop cannot spin.
    while (done < size) {
        const ssize_t written = ::write(descriptor, bytes + done, size_t(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return AVERROR(written < 0 ? errno : EIO);
        done += int(written);
    }
    return done;
}

bool OpusVoiceFile::write(const qint16 *samples, qsizetype count)
{
    if (!isOpen())
        return false;
    // m_pending counts the samples already in m_frame, across calls. With 960-sample frames and
    // 1000 samples written, 960 are encoded and 40 wait for the next write.
    const int frameSize = m_frame->nb_samples;
    while (count > 0) {
        if (m_pending == 0) {
            // Only before a frame's first sample: the encoder may still refer to the buffer of the
            // frame sent last.
            if (const int code = av_frame_make_writable(m_frame); code < 0)
                return failOn(code);
        }
        const int taken = int(std::min<qsizetype>(count, frameSize - m_pending));
        std::memcpy(m_frame->data[0] + m_pending * sizeof(qint16), samples, size_t(taken) * sizeof(qint16));
        m_pending += taken;
        m_samples += taken;
        samples += taken;
        count -= taken;
        if (m_pending == frameSize && !encodePending())
            return false;
    }
    return true;
}

bool OpusVoiceFile::encodePending()
{
    // The pts counts samples from the start, in the 1/SampleRate time base.
    m_frame->pts = m_nextPts;
    m_nextPts += m_pending;
    m_pending = 0;
    return encode(m_frame);
}

bool OpusVoiceFile::encode(const AVFrame *frame)
{
    int code = avcodec_send_frame(m_encoder, frame);
    // Each packet the encoder gives is written at once; EAGAIN means it wants more input, EOF that
    // it has been drained after encode(nullptr).
    while (code >= 0) {
        code = avcodec_receive_packet(m_encoder, m_packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return true;
        if (code < 0)
            break;
        // The muxer may have changed the stream's time base in avformat_write_header.
        av_packet_rescale_ts(m_packet, m_encoder->time_base, m_format->streams[0]->time_base);
        m_packet->stream_index = 0;
        code = av_write_frame(m_format, m_packet);
        av_packet_unref(m_packet);
    }
    return failOn(code);
}

// An empty packet makes the Ogg muxer close its page at once.
bool OpusVoiceFile::flush()
{
    if (!isOpen())
        return false;
    if (const int code = av_write_frame(m_format, nullptr); code < 0)
        return failOn(code);
    return syncToDisk();
}

bool OpusVoiceFile::syncToDisk()
{
    avio_flush(m_format->pb);
    if (m_format->pb->error < 0)
        return failOn(m_format->pb->error);
    // EINVAL means the descriptor does not support syncing; the data then counts as written.
    if (::fdatasync(m_descriptor) != 0 && errno != EINVAL)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

bool OpusVoiceFile::close()
{
    // A file already closed, or never opened: only an earlier error decides the result.
    if (!isOpen()) {
        release();
        return m_error.isEmpty();
    }
    // Taken before release() so that a file with no sound can still be removed after it is ended.
    const bool empty = m_samples == 0;
    // After an earlier error nothing more is encoded, but everything is still released.
    bool done = m_error.isEmpty();
    if (done && m_pending > 0) {
        // The last frame is padded with silence where the encoder wants
        // whole frames.
        if (!(m_encoder->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME)) {
            std::memset(m_frame->data[0] + m_pending * sizeof(qint16), 0,
                        size_t(m_frame->nb_samples - m_pending) * sizeof(qint16));
            m_pending = m_frame->nb_samples;
        }
        // The shortened frame is never reused: release() frees it and open() allocates a new one.
        m_frame->nb_samples = m_pending;
        done = encodePending();
    }
    // A null frame makes the encoder give out the packets it still holds.
    done = done && encode(nullptr);
    if (done) {
        if (const int code = av_write_trailer(m_format); code < 0)
            done = failOn(code);
    }
    done = done && syncToDisk();
    release();
    if (empty)
        QFile::remove(m_path);
    return done;
}

void OpusVoiceFile::release()
{
    if (m_format) {
        if (m_format->pb) {
            av_freep(&m_format->pb->buffer);
            avio_context_free(&m_format->pb);
        }
        avformat_free_context(m_format);
        m_format = nullptr;
    }
    avcodec_free_context(&m_encoder);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

bool OpusVoiceFile::fail(const QString &problem)
{
    // Only the first problem is kept, since later failures follow from it.
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1: %2").arg(m_path, problem);
    return false;
}

bool OpusVoiceFile::failOn(int code)
{
    return fail(errorText(code));
}
