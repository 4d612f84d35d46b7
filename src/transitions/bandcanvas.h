#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>

class QPainter;
class QRegion;

// The rows [begin, end) of a 32-bit frame, drawn into directly: unscaled
// copies as row copies and unfiltered scaling as a nearest-pixel lookup,
// at about the cost of a copy, where a painter would go through its
// general blending. Everything is clipped to the band, so bands of one
// frame can be drawn at once on different threads. Filtered scaling still
// goes through a painter.
class BandCanvas
{
public:
    BandCanvas(uchar *frameBits, qsizetype stride, const QSize &frameSize, int begin, int end);
    ~BandCanvas();

    // The pixels of `image` inside `source`, their top left at `topLeft`.
    void copy(const QImage &image, const QRect &source, const QPoint &topLeft);
    void copy(const QImage &image, const QPoint &topLeft) { copy(image, image.rect(), topLeft); }
    // The picture in place everywhere except inside `covered`, which the
    // caller draws over anyway.
    void copyOutside(const QImage &image, const QRegion &covered);
    // The whole picture scaled into `target`, filtered when `smooth`.
    void scale(const QImage &image, const QRect &target, bool smooth);

private:
    void scaleNearest(const QImage &image, const QRect &target);
    QPainter &painter();
    QRgb *row(int y) const { return reinterpret_cast<QRgb *>(m_bits + y * m_stride); }

    uchar *m_bits;
    qsizetype m_stride;
    QRect m_band;
    QImage m_bandImage;
    std::unique_ptr<QPainter> m_painter;
};
