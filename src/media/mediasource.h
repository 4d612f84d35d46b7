#pragma once

#include "media/keyframeskip.h"
#include "media/pictureshape.h"
#include "media/segmentjoin.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
class HardwareDecoding;
class StopFlag;

// A movie or sound file opened with FFmpeg's libraries: its best picture and
// sound streams, each with its decoder, read packet by packet and decoded
// into frames in the order they come. A stop raised meanwhile breaks off any
// read that waits, so nothing blocks the stop of a clip. In kinds of file
// whose timestamps may jump (MPEG transport and program streams, joined or
// cut), a jump of more than a few seconds within a stream starts a new
// segment that goes on where the one before it ended.
//
// Large pictures decode on several threads, and on the graphics hardware
// where it can: should the hardware fail before its first picture, they
// decode in software from the start instead.
class MediaSource
{
public:
    enum class Streams { PicturesAndSound, SoundOnly };
    enum class Kind { Picture, Sound, End };
    // Empty, or making nothing: pictures decode in software.
    using HardwareMaker = std::function<std::unique_ptr<HardwareDecoding>()>;

    // Null, with the reason in `problem`, when the file cannot be opened or
    // holds nothing that can be decoded.
    static std::unique_ptr<MediaSource> open(const QString &path, Streams streams, const StopFlag &stop,
                                             QString *problem, const HardwareMaker &hardware = {});
    ~MediaSource();
    MediaSource(const MediaSource &) = delete;
    MediaSource &operator=(const MediaSource &) = delete;

    bool hasPictures() const { return m_picture.codec != nullptr; }
    bool hasSound() const { return m_sound.codec != nullptr; }
    // The sound's rate and channel count as the file holds it.
    int soundRate() const;
    int soundChannels() const;

    // Decodes on to the next frame and leaves it in `frame`. End once the file
    // is read out, or cut off, or so damaged that nothing more decodes.
    Kind next(AVFrame *frame);

    // Where `frame` starts, and how long it lasts, in microseconds from the
    // start of the file.
    qint64 startOf(const AVFrame *frame, Kind kind);
    qint64 durationOf(const AVFrame *frame, Kind kind) const;
    // How a decoded picture is meant to be seen.
    PictureShape pictureShape(const AVFrame *frame) const;

    // While decoding lags behind the clip's clock, the pictures that no other
    // picture is made from are skipped, so the clip keeps its time.
    void setBehind(bool behind);
    // Decoding lags so far behind that skipping those is not enough: the
    // pictures the decoder holds are dropped and none is decoded until the
    // next key frame, which any picture after it can be made from again.
    // Only where the file's index knows of a key frame after the last picture
    // read: without one the skip would run to the end of the file.
    void skipToKeyFrame();
    // Where the last picture left undecoded that way ends, in microseconds
    // from the start of the file; 0 while none was.
    qint64 skippedUntil() const { return m_keySkip.skippedUntil(); }

private:
    struct Stream {
        int index = -1;
        AVCodecContext *codec = nullptr;
        bool drained = true;
        qint64 nextStart = 0;
        SegmentJoin join;
        // In the stream's time base as the file has it, as its index is: where
        // the last packet read from it is.
        std::optional<qint64> readAt;
    };

    explicit MediaSource(AVFormatContext *format);
    bool openDecoder(Stream &stream, int type, const HardwareMaker &hardware);
    bool receive(Stream &stream, AVFrame *frame);
    bool hardwareDelivered(AVFrame *frame);
    void readPacket();
    void send(Stream &stream);
    bool skipsPacket(const Stream &stream);
    void keepForSoftware();
    void fallBackToSoftware();
    void resend();
    void keepContinuous(Stream &stream);
    void endReading();
    Stream &streamOf(Kind kind) { return kind == Kind::Picture ? m_picture : m_sound; }

    AVFormatContext *m_format;
    AVPacket *m_packet;
    Stream m_picture;
    Stream m_sound;
    qint64 m_fileStart = 0;
    bool m_readingEnded = false;
    int m_errorsInARow = 0;
    bool m_behind = false;
    KeyFrameSkip m_keySkip;
    // Set while pictures decode on the hardware.
    std::unique_ptr<HardwareDecoding> m_hardware;
    bool m_hardwareDelivered = false;
    // The picture packets the hardware was given before its first picture,
    // for the software to start over with should it fail; then those still
    // to be given to the software (null for the end of reading).
    std::deque<AVPacket *> m_keptForSoftware;
    std::deque<AVPacket *> m_toResend;
};
