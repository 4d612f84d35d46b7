/*
 * Encodes pictures and interleaved 16-bit sound into an MP4 (H.264 and AAC) or WebM (VP9 and Opus)
 * file through FFmpeg. open() must come first: it builds the output context, both encoders and the
 * chapters, then opens the file and writes the header. writePicture() and writeSound() may then be
 * called in any interleaving, and finish() drains both encoders and writes the trailer. Pictures
 * are stamped in milliseconds, while sound is converted to the encoder's sample format and held in
 * a FIFO until whole encoder frames are ready. Only the first failure's message is kept in
 * m_error, and the destructor releases whatever was allocated.
 */
#include "videoexport/ffmpegvideowriter.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// Turns a negative FFmpeg error code into its message text, for fail().
QString describe(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

// A key frame at least this often, so that a player can seek.
constexpr int SecondsBetweenKeyFrames = 2;
// Sound bit rate in bits per second, used for either audio encoder.
constexpr int SoundBitRate = 128000;

} // namespace

// Works in any state: these FFmpeg free functions accept null, and the FIFO is checked first. The
// file is closed here only if finish() has not already closed it and set pb to null.
FfmpegVideoWriter::~FfmpegVideoWriter()
{
    if (m_format && m_format->pb)
        avio_closep(&m_format->pb);
    avformat_free_context(m_format);
    avcodec_free_context(&m_video);
    avcodec_free_context(&m_audio);
    av_frame_free(&m_picture);
    av_frame_free(&m_sound);
    av_packet_free(&m_packet);
    sws_freeContext(m_toYuv);
    swr_free(&m_toEncoder);
    if (m_fifo)
        av_audio_fifo_free(m_fifo);
}

bool FfmpegVideoWriter::open(const QString &path, const VideoFormat &format)
{
    // Any container other than Mp4 gives WebM.
    const char *muxer = format.container == VideoFormat::Container::Mp4 ? "mp4" : "webm";
    const QByteArray fileName = QFile::encodeName(path);
    // The file itself is opened only after both streams and the chapters exist, because the header
    // written from them needs them.
    int result = avformat_alloc_output_context2(&m_format, nullptr, muxer, fileName.constData());
    if (result < 0)
        return fail(QStringLiteral("The video cannot be made"), result);
    m_packet = av_packet_alloc();
    if (!m_packet || !openVideo(format) || !openAudio(format))
        return false;
    addChapters(format.chapters);
    result = avio_open(&m_format->pb, fileName.constData(), AVIO_FLAG_WRITE);
    if (result < 0)
        return fail(QStringLiteral("The file cannot be written"), result);
    result = avformat_write_header(m_format, nullptr);
    if (result < 0)
        return fail(QStringLiteral("The file cannot be written"), result);
    // finish() refuses to run unless this is set, so a writer whose open() failed never writes a
    // trailer.
    m_headerWritten = true;
    return true;
}

bool FfmpegVideoWriter::openVideo(const VideoFormat &format)
{
    const bool mp4 = format.container == VideoFormat::Container::Mp4;
    // Encoders are looked up by library name, so a build without libx264 or libvpx fails here with
    // a readable message.
    const AVCodec *encoder = avcodec_find_encoder_by_name(mp4 ? "libx264" : "libvpx-vp9");
    if (!encoder)
        return fail(mp4 ? QStringLiteral("No H.264 encoder is installed") : QStringLiteral("No VP9 encoder is installed"));
    m_videoStream = avformat_new_stream(m_format, nullptr);
    m_video = avcodec_alloc_context3(encoder);
    m_picture = av_frame_alloc();
    if (!m_videoStream || !m_video || !m_picture)
        return fail(QStringLiteral("Out of memory"));
    m_video->width = format.size.width();
    m_video->height = format.size.height();
    // Pictures come at their own times, not on a grid of frames.
    m_video->time_base = AVRational{1, 1000};
    // The nominal rate also sizes the group of pictures: at 30 frames per second, gop_size is 60.
    m_video->framerate = AVRational{format.framesPerSecond, 1};
    m_video->pix_fmt = AV_PIX_FMT_YUV420P;
    m_video->gop_size = format.framesPerSecond * SecondsBetweenKeyFrames;
    // A minimum interval of 1 lets writePicture force a key frame at any distance from the last
    // one.
    m_video->keyint_min = 1;
    if (mp4) {
        // Slides are still most of the time: a fast preset loses little.
        av_opt_set(m_video->priv_data, "preset", "superfast", 0);
        // Constant quality rather than a target bit rate.
        av_opt_set(m_video->priv_data, "crf", "23", 0);
    } else {
        av_opt_set(m_video->priv_data, "deadline", "realtime", 0);
        av_opt_set_int(m_video->priv_data, "cpu-used", 8, 0);
        av_opt_set_int(m_video->priv_data, "row-mt", 1, 0);
        av_opt_set_int(m_video->priv_data, "crf", 33, 0);
        // A bit rate of 0 together with crf puts VP9 into constant-quality mode.
        m_video->bit_rate = 0;
    }
    // Containers that want codec headers in the stream parameters need the encoder to be told
    // before it opens.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(m_video, encoder, nullptr);
    if (result < 0)
        return fail(QStringLiteral("The video encoder cannot start"), result);
    // The parameters are copied only after avcodec_open2, once the encoder has filled in its
    // headers.
    avcodec_parameters_from_context(m_videoStream->codecpar, m_video);
    // The muxer may replace this time base when the header is written; encode() rescales every
    // packet to whatever it ends up being.
    m_videoStream->time_base = m_video->time_base;
    m_picture->format = m_video->pix_fmt;
    m_picture->width = m_video->width;
    m_picture->height = m_video->height;
    // One reusable picture frame; writePicture makes it writable again in case the encoder still
    // holds a reference to it.
    result = av_frame_get_buffer(m_picture, 0);
    if (result < 0)
        return fail(QStringLiteral("Out of memory"), result);
    return true;
}

bool FfmpegVideoWriter::openAudio(const VideoFormat &format)
{
    const bool mp4 = format.container == VideoFormat::Container::Mp4;
    const AVCodec *encoder = avcodec_find_encoder_by_name(mp4 ? "aac" : "libopus");
    if (!encoder)
        return fail(mp4 ? QStringLiteral("No AAC encoder is installed") : QStringLiteral("No Opus encoder is installed"));
    m_audioStream = avformat_new_stream(m_format, nullptr);
    m_audio = avcodec_alloc_context3(encoder);
    m_sound = av_frame_alloc();
    if (!m_audioStream || !m_audio || !m_sound)
        return fail(QStringLiteral("Out of memory"));
    m_channels = format.channels;
    // The encoder's first supported sample format, or planar float if it lists none.
    m_audio->sample_fmt = encoder->sample_fmts ? encoder->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    m_audio->sample_rate = format.sampleRate;
    av_channel_layout_default(&m_audio->ch_layout, format.channels);
    m_audio->bit_rate = SoundBitRate;
    // Sound timestamps count samples: pts 48000 at 48 kHz is one second.
    m_audio->time_base = AVRational{1, format.sampleRate};
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(m_audio, encoder, nullptr);
    if (result < 0)
        return fail(QStringLiteral("The sound encoder cannot start"), result);
    avcodec_parameters_from_context(m_audioStream->codecpar, m_audio);
    m_audioStream->time_base = m_audio->time_base;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, format.channels);
    // Converts the caller's interleaved signed 16-bit samples into the encoder's sample format and
    // layout; rate and channel count stay the same.
    result = swr_alloc_set_opts2(&m_toEncoder, &m_audio->ch_layout, m_audio->sample_fmt, m_audio->sample_rate,
                                 &layout, AV_SAMPLE_FMT_S16, format.sampleRate, 0, nullptr);
    if (result < 0 || swr_init(m_toEncoder) < 0)
        return fail(QStringLiteral("The sound cannot be converted"), result);
    // The initial capacity is one encoder frame, or 1024 samples when the encoder reports no fixed
    // frame size; av_audio_fifo_write grows it as needed.
    m_fifo = av_audio_fifo_alloc(m_audio->sample_fmt, format.channels, m_audio->frame_size > 0 ? m_audio->frame_size : 1024);
    if (!m_fifo)
        return fail(QStringLiteral("Out of memory"));
    return true;
}

void FfmpegVideoWriter::addChapters(const QList<VideoChapter> &chapters)
{
    if (chapters.isEmpty())
        return;
    // nb_chapters counts only the entries actually added, so an allocation failure midway leaves a
    // shorter list that matches its count.
    m_format->chapters = static_cast<AVChapter **>(av_calloc(size_t(chapters.size()), sizeof(AVChapter *)));
    if (!m_format->chapters)
        return;
    for (const VideoChapter &chapter : chapters) {
        auto *entry = static_cast<AVChapter *>(av_mallocz(sizeof(AVChapter)));
        if (!entry)
            return;
        // Ids run 1, 2, 3 in list order.
        entry->id = m_format->nb_chapters + 1;
        // Chapter times are in milliseconds, as in VideoChapter.
        entry->time_base = AVRational{1, 1000};
        entry->start = chapter.startMs;
        entry->end = chapter.endMs;
        av_dict_set(&entry->metadata, "title", chapter.title.toUtf8().constData(), 0);
        m_format->chapters[m_format->nb_chapters++] = entry;
    }
}

bool FfmpegVideoWriter::writePicture(const QImage &picture, qint64 ms)
{
    // Times must rise strictly. A picture at or before the last written time is skipped but still
    // returns true, which also stops finish() from repeating the last picture at its own time.
    if (ms <= m_lastMs)
        return true;
    // Both 32-bit formats lay out their bytes as B, G, R, A on little-endian machines, matching
    // AV_PIX_FMT_BGRA below; any other format is converted first.
    const QImage source = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    // The scaler is rebuilt only when the source size changes, and it scales a source of any size
    // to the video size.
    m_toYuv = sws_getCachedContext(m_toYuv, source.width(), source.height(), AV_PIX_FMT_BGRA, m_video->width,
                                   m_video->height, m_video->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_toYuv)
        return fail(QStringLiteral("The picture cannot be converted"));
    int result = av_frame_make_writable(m_picture);
    if (result < 0)
        return fail(QStringLiteral("Out of memory"), result);
    // Packed BGRA has a single plane; bytesPerLine accounts for any row padding.
    const uint8_t *planes[1] = {source.constBits()};
    const int strides[1] = {int(source.bytesPerLine())};
    sws_scale(m_toYuv, planes, strides, 0, source.height(), m_picture->data, m_picture->linesize);
    // pts is in milliseconds because the video time base is 1/1000.
    m_picture->pts = ms;
    // Stills leave long gaps between frames: a key frame every few seconds
    // of time, not of frames, lets a player seek anywhere.
    const bool key = m_lastKeyMs < 0 || ms - m_lastKeyMs >= SecondsBetweenKeyFrames * 1000;
    m_picture->pict_type = key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    if (key)
        m_lastKeyMs = ms;
    m_lastMs = ms;
    // Kept so that finish() can repeat it; QImage shares the pixel data rather than copying it.
    m_lastPicture = source;
    return encode(m_video, m_videoStream, m_picture);
}

bool FfmpegVideoWriter::writeSound(const QByteArray &samples)
{
    // Two bytes per sample per channel, so 4096 bytes of stereo give 1024 samples; a trailing
    // partial sample is ignored.
    const int count = int(samples.size() / (2 * m_channels));
    if (count == 0)
        return true;
    // An upper bound on output samples, including any the resampler still holds.
    const int room = swr_get_out_samples(m_toEncoder, count);
    uint8_t **converted = nullptr;
    if (av_samples_alloc_array_and_samples(&converted, nullptr, m_channels, room, m_audio->sample_fmt, 0) < 0)
        return fail(QStringLiteral("Out of memory"));
    const auto *input = reinterpret_cast<const uint8_t *>(samples.constData());
    // made may be less than count if the resampler holds samples back for a later call.
    const int made = swr_convert(m_toEncoder, converted, room, &input, count);
    const bool stored = made >= 0 && av_audio_fifo_write(m_fifo, reinterpret_cast<void **>(converted), made) == made;
    // av_samples_alloc_array_and_samples puts all planes in one block at converted[0], so these
    // two frees release everything.
    av_freep(&converted[0]);
    av_freep(&converted);
    if (!stored)
        return fail(QStringLiteral("The sound cannot be converted"));
    // Only whole frames are encoded now; the rest waits in the FIFO for more sound or for
    // finish().
    return encodeWholeSoundFrames(false);
}

bool FfmpegVideoWriter::encodeWholeSoundFrames(bool includingLast)
{
    // This must match the size the FIFO was created with. Encoders with a fixed frame size need
    // every frame except the last to be exactly that long.
    const int frameSize = m_audio->frame_size > 0 ? m_audio->frame_size : 1024;
    // With includingLast, a final shorter frame carries the remainder: 2500 samples at a frame
    // size of 1024 give frames of 1024, 1024 and 452.
    while (av_audio_fifo_size(m_fifo) >= frameSize || (includingLast && av_audio_fifo_size(m_fifo) > 0)) {
        // The frame gets a fresh buffer each time, since the encoder may still reference the
        // previous one.
        av_frame_unref(m_sound);
        m_sound->nb_samples = std::min(frameSize, av_audio_fifo_size(m_fifo));
        m_sound->format = m_audio->sample_fmt;
        m_sound->sample_rate = m_audio->sample_rate;
        av_channel_layout_copy(&m_sound->ch_layout, &m_audio->ch_layout);
        if (av_frame_get_buffer(m_sound, 0) < 0)
            return fail(QStringLiteral("Out of memory"));
        av_audio_fifo_read(m_fifo, reinterpret_cast<void **>(m_sound->data), m_sound->nb_samples);
        // pts counts samples in the 1/sampleRate time base, so frames are stamped end to end with
        // no gaps.
        m_sound->pts = m_samplesEncoded;
        m_samplesEncoded += m_sound->nb_samples;
        if (!encode(m_audio, m_audioStream, m_sound))
            return false;
    }
    return true;
}

bool FfmpegVideoWriter::encode(AVCodecContext *codec, AVStream *stream, const AVFrame *frame)
{
    // A null frame starts draining; the loop below then collects every remaining packet until
    // AVERROR_EOF.
    int result = avcodec_send_frame(codec, frame);
    if (result < 0)
        return fail(QStringLiteral("The encoder failed"), result);
    while ((result = avcodec_receive_packet(codec, m_packet)) == 0) {
        // Converts from the encoder's time base to the stream's, which the muxer may have changed
        // in avformat_write_header.
        av_packet_rescale_ts(m_packet, codec->time_base, stream->time_base);
        m_packet->stream_index = stream->index;
        // Interleaves packets of both streams by time and takes over the packet's data, leaving
        // m_packet empty for the next receive.
        result = av_interleaved_write_frame(m_format, m_packet);
        if (result < 0)
            return fail(QStringLiteral("The file cannot be written"), result);
    }
    // EAGAIN means the encoder wants more input and EOF means draining is done; both count as
    // success, and any other code is a failure.
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF || fail(QStringLiteral("The encoder failed"), result);
}

// The last picture is repeated at the end, so that the video lasts as long
// as what it shows.
bool FfmpegVideoWriter::finish(qint64 endMs)
{
    // Returns false without a new message if open() did not complete.
    if (!m_headerWritten)
        return false;
    // For example, a last picture at 5000 ms and an endMs of 8000 writes that picture again at
    // 8000, so the video track reaches 8 seconds.
    if (!m_lastPicture.isNull() && endMs > m_lastMs && !writePicture(m_lastPicture, endMs))
        return false;
    // Order matters: the FIFO's final short frame goes in before the audio encoder is drained, and
    // both encoders are drained before the trailer is written.
    if (!encodeWholeSoundFrames(true) || !encode(m_audio, m_audioStream, nullptr)
        || !encode(m_video, m_videoStream, nullptr))
        return false;
    int result = av_write_trailer(m_format);
    if (result < 0)
        return fail(QStringLiteral("The file cannot be completed"), result);
    // Closing here reports write errors that only show up on close, and it sets pb to null so the
    // destructor does not close the file again.
    result = avio_closep(&m_format->pb);
    if (result < 0)
        return fail(QStringLiteral("The file cannot be completed"), result);
    return true;
}

// Only the first failure's message is kept, with FFmpeg's text added for negative codes. It always
// returns false, so callers can return its result directly.
bool FfmpegVideoWriter::fail(const QString &what, int error)
{
    if (m_error.isEmpty())
        m_error = error < 0 ? what + QStringLiteral(": ") + describe(error) : what;
    return false;
}
