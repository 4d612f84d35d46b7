#include "videoexport/ffmpegmoviereader.h"

#include "media/pictureshapereader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <thread>

FfmpegMovieReader::FfmpegMovieReader(const QSize &bounds)
    : m_bounds(bounds)
    , m_waiting(av_frame_alloc())
{
}

FfmpegMovieReader::~FfmpegMovieReader()
{
    av_frame_free(&m_waiting);
}

bool FfmpegMovieReader::open(const QString &path)
{
    const int threads = int(std::max(1U, std::thread::hardware_concurrency()));
    return m_waiting && m_decoder.open(path, AVMEDIA_TYPE_VIDEO, threads) && fetch();
}

bool FfmpegMovieReader::fetch()
{
    AVFrame *frame = m_decoder.next();
    m_hasWaiting = frame != nullptr;
    if (!frame)
        return false;
    av_frame_unref(m_waiting);
    av_frame_move_ref(m_waiting, frame);
    m_waitingMs = m_decoder.millisecondsOf(m_waiting);
    return true;
}

// Phones store upright movies lying on their side, with a display matrix
// (in the stream, or on each picture) saying how to turn them: the pictures
// take the shape the player gives them.
PictureShape FfmpegMovieReader::shapeOf(const AVFrame *frame) const
{
    return PictureShapeReader::shapeOf(m_decoder.format(), m_decoder.format()->streams[m_decoder.stream()->index],
                                       frame);
}

// Pictures passed over on the way are never scaled: only the one due.
QImage FfmpegMovieReader::pictureAt(qint64 ms)
{
    AVFrame *due = nullptr;
    while (m_hasWaiting && (m_waitingMs <= ms || (m_shown.isNull() && !due))) {
        if (!due)
            due = av_frame_alloc();
        av_frame_unref(due);
        av_frame_move_ref(due, m_waiting);
        fetch();
    }
    if (due) {
        const QImage picture = m_scaler.picture(due, shapeOf(due), m_bounds, Qt::KeepAspectRatio);
        if (!picture.isNull())
            m_shown = picture.copy();
        av_frame_free(&due);
    }
    return m_shown;
}
