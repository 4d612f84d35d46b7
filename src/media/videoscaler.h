#pragma once

#include "media/pictureshape.h"

#include <QImage>
#include <QSize>

#include <vector>

struct AVFrame;
struct SwsContext;

// Turns decoded movie frames into pictures the views paint (RGB32), scaled in
// the same pass straight to the size they are shown at, with the colours and
// range the frame declares, in the shape the movie asks for: its pixels'
// width made good, then turned and mirrored as its display matrix says.
class VideoScaler
{
public:
    VideoScaler() = default;
    ~VideoScaler();
    VideoScaler(const VideoScaler &) = delete;
    VideoScaler &operator=(const VideoScaler &) = delete;

    // Scaled into `bounds` with `mode`; empty bounds keep the size the frame
    // shows at in `shape`. A null image when the frame cannot be converted.
    QImage picture(const AVFrame *frame, const PictureShape &shape, const QSize &bounds,
                   Qt::AspectRatioMode mode);

private:
    void setColours(const AVFrame *frame, const QSize &size);
    QImage blankPicture(const QSize &size);

    SwsContext *m_context = nullptr;
    // The latest pictures made: one its takers have all let go of is filled
    // anew, sparing the system a fresh picture's memory for every frame.
    std::vector<QImage> m_made;
    // The sizes and format the context converts, and the colours it was set
    // to for them.
    QSize m_from;
    QSize m_to;
    int m_format = -1;
    int m_colours = -1;
};
