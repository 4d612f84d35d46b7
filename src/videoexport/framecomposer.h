#pragma once

#include "videoexport/lecturetimeline.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <memory>

class MovieReader;
class TransitionRenderer;
class VideoEncoding;

// Draws the video's frames from what is on screen at each moment: the
// slide's picture fitted to the frame on black, a transition as the
// transition engine draws it from whatever was on screen before, a
// movie's picture, a covered screen, the overview's grid of slides, the
// lecturer's strokes over the slide's picture, a blank page as white.
// Frames are asked for in the order of their times.
class FrameComposer
{
public:
    FrameComposer(const LectureTimeline &timeline, const QString &showFolder, const QSize &size,
                  QHash<QString, QImage> textSlides, VideoEncoding &encoding);
    ~FrameComposer();
    FrameComposer(const FrameComposer &) = delete;
    FrameComposer &operator=(const FrameComposer &) = delete;

    QImage compose(const LectureTimeline::Content &content);

private:
    QImage slideOnScreen(const LectureTimeline::Content &content);
    void letGoOfWhatIsOver(const LectureTimeline::Content &content);
    QImage transitionFrame(const LectureTimeline::Content &content);
    QImage drawnOn(const QImage &slide, const LectureTimeline::Content &content);
    QImage slidePicture(int stay);
    QImage blankPage() const;
    QImage moviePicture(int movie, qint64 ms);
    QImage overviewPicture();
    QImage fitted(const QImage &picture) const;
    QImage filled(const QColor &colour) const;

    const LectureTimeline &m_timeline;
    QString m_showFolder;
    QSize m_size;
    QHash<QString, QImage> m_textSlides;
    VideoEncoding &m_encoding;
    // The last slide picture made, by the stay it is for.
    int m_pictureStay = -1;
    QImage m_picture;
    // Where that slide's picture lies in the frame.
    QRectF m_pictureArea;
    int m_transition = -1;
    std::unique_ptr<TransitionRenderer> m_renderer;
    int m_movie = -1;
    std::unique_ptr<MovieReader> m_movieReader;
    QImage m_moviePicture;
    QImage m_overview;
    // The last frame without a cover or overview: where a transition starts.
    QImage m_shown;
};
