#pragma once

#include "media/videoscaler.h"
#include "videoexport/streamdecoder.h"
#include "videoexport/videoencoding.h"

struct AVFrame;

// A movie's pictures through FFmpeg's decoders, scaled only when shown.
class FfmpegMovieReader : public MovieReader
{
public:
    explicit FfmpegMovieReader(const QSize &bounds);
    ~FfmpegMovieReader() override;
    bool open(const QString &path);
    QImage pictureAt(qint64 ms) override;

private:
    bool fetch();
    PictureShape shapeOf(const AVFrame *frame) const;

    StreamDecoder m_decoder;
    VideoScaler m_scaler;
    QSize m_bounds;
    // The next picture decoded and not yet due, and its time.
    AVFrame *m_waiting = nullptr;
    qint64 m_waitingMs = 0;
    bool m_hasWaiting = false;
    QImage m_shown;
};
