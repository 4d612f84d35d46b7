#include "media/mediasource.h"

#include "media/decoderopener.h"
#include "media/hardwaredecoding.h"
#include "media/pictureshapereader.h"
#include "media/stopflag.h"

#include <QFile>

#include <algorithm>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {
// Packets in a row that fail to decode before the file counts as broken
// beyond repair; single damaged packets are skipped.
constexpr int ErrorsBeforeGivingUp = 50;
// Picture packets the hardware may take without giving a picture before it
// counts as failed.
constexpr std::size_t PacketsBeforeFirstHardwarePicture = 100;

int stopRequested(void *stop)
{
    return static_cast<const StopFlag *>(stop)->isRaised() ? 1 : 0;
}

// The library speaks only of files it cannot use; the player says what it
// makes of them itself.
void quietenLibraries()
{
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    Q_UNUSED(quiet);
}

QString describe(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

// Stream probing decodes a few frames; one thread for it as for playing.
void probeWithOneThread(AVFormatContext *format)
{
    std::vector<AVDictionary *> options(format->nb_streams, nullptr);
    for (AVDictionary *&option : options)
        av_dict_set(&option, "threads", "1", 0);
    avformat_find_stream_info(format, options.data());
    for (AVDictionary *&option : options)
        av_dict_free(&option);
}

// Where a packet is in the order packets are read, in its stream's time base.
int64_t readTime(const AVPacket *packet)
{
    return packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
}

void freePackets(std::deque<AVPacket *> &packets)
{
    for (AVPacket *&packet : packets)
        av_packet_free(&packet);
    packets.clear();
}
} // namespace

std::unique_ptr<MediaSource> MediaSource::open(const QString &path, Streams streams, const StopFlag &stop,
                                               QString *problem, const HardwareMaker &hardware)
{
    quietenLibraries();
    AVFormatContext *format = avformat_alloc_context();
    format->interrupt_callback = {stopRequested, const_cast<StopFlag *>(&stop)};
    const int opened = avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr);
    if (opened < 0) {
        *problem = describe(opened);
        return nullptr;
    }
    probeWithOneThread(format);
    std::unique_ptr<MediaSource> source(new MediaSource(format));
    const bool pictures =
        streams == Streams::PicturesAndSound && source->openDecoder(source->m_picture, AVMEDIA_TYPE_VIDEO, hardware);
    const bool sound = source->openDecoder(source->m_sound, AVMEDIA_TYPE_AUDIO, {});
    if (pictures || sound)
        return source;
    *problem = QStringLiteral("it holds nothing that can be decoded");
    return nullptr;
}

MediaSource::MediaSource(AVFormatContext *format)
    : m_format(format)
    , m_packet(av_packet_alloc())
{
    if (format->start_time != AV_NOPTS_VALUE)
        m_fileStart = format->start_time;
}

MediaSource::~MediaSource()
{
    avcodec_free_context(&m_picture.codec);
    avcodec_free_context(&m_sound.codec);
    freePackets(m_keptForSoftware);
    freePackets(m_toResend);
    av_packet_free(&m_packet);
    avformat_close_input(&m_format);
}

// A cover picture in a song file is no movie.
bool MediaSource::openDecoder(Stream &stream, int type, const HardwareMaker &hardware)
{
    const AVCodec *decoder = nullptr;
    const int index = av_find_best_stream(m_format, AVMediaType(type), -1, -1, &decoder, 0);
    if (index < 0 || !decoder || (m_format->streams[index]->disposition & AV_DISPOSITION_ATTACHED_PIC))
        return false;
    const AVStream *inFile = m_format->streams[index];
    AVCodecContext *codec = nullptr;
    if (hardware && DecoderOpener::isLarge(inFile)) {
        m_hardware = hardware();
        codec = m_hardware ? DecoderOpener::open(inFile, decoder, m_hardware.get(), m_behind) : nullptr;
        if (!codec)
            m_hardware.reset();
    }
    if (!codec)
        codec = DecoderOpener::open(inFile, decoder, nullptr, m_behind);
    if (!codec)
        return false;
    stream.index = index;
    stream.codec = codec;
    stream.drained = false;
    return true;
}

int MediaSource::soundRate() const
{
    return m_sound.codec ? m_sound.codec->sample_rate : 0;
}

int MediaSource::soundChannels() const
{
    return m_sound.codec ? m_sound.codec->ch_layout.nb_channels : 0;
}

MediaSource::Kind MediaSource::next(AVFrame *frame)
{
    for (;;) {
        if (receive(m_picture, frame))
            return Kind::Picture;
        if (receive(m_sound, frame))
            return Kind::Sound;
        if (!m_toResend.empty())
            resend();
        else if (!m_readingEnded)
            readPacket();
        else if (m_picture.drained && m_sound.drained)
            return Kind::End;
    }
}

bool MediaSource::receive(Stream &stream, AVFrame *frame)
{
    for (;;) {
        if (stream.drained)
            return false;
        const int result = avcodec_receive_frame(stream.codec, frame);
        if (result == 0 && (&stream != &m_picture || hardwareDelivered(frame))) {
            m_errorsInARow = 0;
            return true;
        }
        if (result == 0)
            continue;
        if (m_hardware && !m_hardwareDelivered && &stream == &m_picture && result != AVERROR(EAGAIN)) {
            fallBackToSoftware();
            continue;
        }
        // After the end of reading every decoder has been told so; a decoder
        // that fails then would never report its end.
        if (result == AVERROR_EOF || (m_readingEnded && (&stream != &m_picture || m_toResend.empty())))
            stream.drained = true;
        return false;
    }
}

// A picture the hardware decoded, in main memory. One that cannot be had
// before the hardware gave any picture has the software start over; one
// after that is lost as a damaged packet's would be.
bool MediaSource::hardwareDelivered(AVFrame *frame)
{
    if (!m_hardware)
        return true;
    if (m_hardware->download(frame)) {
        m_hardwareDelivered = true;
        freePackets(m_keptForSoftware);
        return true;
    }
    av_frame_unref(frame);
    if (!m_hardwareDelivered)
        fallBackToSoftware();
    else if (++m_errorsInARow >= ErrorsBeforeGivingUp)
        endReading();
    return false;
}

void MediaSource::readPacket()
{
    if (av_read_frame(m_format, m_packet) < 0) {
        endReading();
        return;
    }
    for (Stream *stream : {&m_picture, &m_sound})
        if (stream->codec && m_packet->stream_index == stream->index) {
            if (readTime(m_packet) != AV_NOPTS_VALUE)
                stream->readAt = readTime(m_packet);
            keepContinuous(*stream);
            if (!skipsPacket(*stream))
                send(*stream);
        }
    av_packet_unref(m_packet);
}

// While skipping to a key frame, a picture packet before it is passed over.
bool MediaSource::skipsPacket(const Stream &stream)
{
    return &stream == &m_picture && m_keySkip.passesOver(m_packet, m_format->streams[stream.index], m_fileStart);
}

void MediaSource::send(Stream &stream)
{
    const bool trying = m_hardware && !m_hardwareDelivered && &stream == &m_picture;
    if (trying)
        keepForSoftware();
    const bool failed = avcodec_send_packet(stream.codec, m_packet) < 0;
    if (trying && (failed || m_keptForSoftware.size() > PacketsBeforeFirstHardwarePicture))
        fallBackToSoftware();
    else if (failed && ++m_errorsInARow >= ErrorsBeforeGivingUp)
        endReading();
}

void MediaSource::keepForSoftware()
{
    m_keptForSoftware.push_back(av_packet_clone(m_packet));
}

// The software decodes the pictures from the first packet on, so the clip
// loses none of them; the sound goes on as it was.
void MediaSource::fallBackToSoftware()
{
    const AVCodec *decoder = m_picture.codec->codec;
    avcodec_free_context(&m_picture.codec);
    m_hardware.reset();
    m_toResend = std::move(m_keptForSoftware);
    m_keptForSoftware.clear();
    if (m_readingEnded)
        m_toResend.push_back(nullptr);
    m_picture.codec = DecoderOpener::open(m_format->streams[m_picture.index], decoder, nullptr, m_behind);
    m_picture.drained = !m_picture.codec;
    if (!m_picture.codec) {
        m_picture.index = -1;
        freePackets(m_toResend);
    }
}

void MediaSource::resend()
{
    AVPacket *packet = m_toResend.front();
    m_toResend.pop_front();
    avcodec_send_packet(m_picture.codec, packet);
    av_packet_free(&packet);
}

// In kinds of file whose timestamps may jump, each stream's are made
// continuous.
void MediaSource::keepContinuous(Stream &stream)
{
    if (m_format->iformat->flags & AVFMT_TS_DISCONT)
        stream.join.follow(m_packet, m_format->streams[stream.index]->time_base);
}

// The decoders give out what they still hold, then report their end.
void MediaSource::endReading()
{
    m_readingEnded = true;
    for (Stream *stream : {&m_picture, &m_sound})
        if (stream->codec)
            avcodec_send_packet(stream->codec, nullptr);
}

qint64 MediaSource::startOf(const AVFrame *frame, Kind kind)
{
    Stream &stream = streamOf(kind);
    qint64 start = stream.nextStart;
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
        start = av_rescale_q(frame->best_effort_timestamp, m_format->streams[stream.index]->time_base,
                             AV_TIME_BASE_Q) - m_fileStart;
    stream.nextStart = start + durationOf(frame, kind);
    return start;
}

qint64 MediaSource::durationOf(const AVFrame *frame, Kind kind) const
{
    if (kind == Kind::Sound)
        return frame->sample_rate > 0 ? qint64(frame->nb_samples) * AV_TIME_BASE / frame->sample_rate : 0;
    const AVStream *inFile = m_format->streams[m_picture.index];
    if (frame->pkt_duration > 0)
        return av_rescale_q(frame->pkt_duration, inFile->time_base, AV_TIME_BASE_Q);
    const AVRational rate = av_guess_frame_rate(m_format, const_cast<AVStream *>(inFile), nullptr);
    return rate.num > 0 ? av_rescale_q(1, av_inv_q(rate), AV_TIME_BASE_Q) : 40000;
}

// Only once pictures come from the decoder it keeps, fed from the file: the
// hardware's first packets are still wanted for a fall-back to software, and
// the software decodes all of those it was given.
void MediaSource::skipToKeyFrame()
{
    if (m_keySkip.isSkipping() || !m_picture.codec || m_readingEnded || (m_hardware && !m_hardwareDelivered)
        || !m_toResend.empty()
        || !KeyFrameSkip::knowsKeyFrameAhead(m_format->streams[m_picture.index], m_picture.readAt))
        return;
    m_keySkip.start();
    avcodec_flush_buffers(m_picture.codec);
}

void MediaSource::setBehind(bool behind)
{
    m_behind = behind;
    if (m_picture.codec)
        m_picture.codec->skip_frame = behind ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
}

PictureShape MediaSource::pictureShape(const AVFrame *frame) const
{
    return PictureShapeReader::shapeOf(m_format, m_format->streams[m_picture.index], frame);
}
