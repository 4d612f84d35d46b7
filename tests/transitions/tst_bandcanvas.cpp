/*
 * Checks BandCanvas, which writes into the band of rows [begin, end) of an RGB32 frame given as a
 * bits pointer, a line stride and a size. Its output is compared with QPainter drawing into the
 * same band. Each case starts two frames from the same blank fill, draws one with paintBand and
 * the other with BandCanvas, and compares the whole frames, so any pixel written outside the band
 * or the frame shows as a difference.
 */
#include "transitions/bandcanvas.h"

#include <QPainter>
#include <QTest>

namespace {

// A picture whose every pixel differs from its neighbours, so a pixel
// taken from the wrong row or column shows.
QImage numbered(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 255, y & 255, (x * 7 + y * 13) & 255));
    return image;
}

// The rows [begin, end) of `frame` drawn by a painter clipped to them, the
// way a band of a frame was painted before it was drawn into directly.
void paintBand(QImage &frame, int begin, int end, const std::function<void(QPainter &)> &draw)
{
    // Wraps the frame's own memory from row begin onward without copying, so painting lands in the
    // frame and the image bounds clip it to the band.
    QImage band(frame.bits() + begin * frame.bytesPerLine(), frame.width(), end - begin, frame.bytesPerLine(),
                QImage::Format_RGB32);
    QPainter painter(&band);
    // Lets the caller draw in whole-frame coordinates.
    painter.translate(0, -begin);
    draw(painter);
}

QImage blankFrame(const QSize &size)
{
    QImage frame(size, QImage::Format_RGB32);
    // An odd fill colour, so pixels left untouched cannot be confused with drawn black.
    frame.fill(qRgb(1, 2, 3));
    return frame;
}

} // namespace

class TestBandCanvas : public QObject
{
    Q_OBJECT

private slots:
    void unfilteredScalingMatchesThePainter_data();
    void unfilteredScalingMatchesThePainter();
    void copiesAreClippedToFrameAndBand_data();
    void copiesAreClippedToFrameAndBand();
};

void TestBandCanvas::unfilteredScalingMatchesThePainter_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    // The frame is 397 by 211. Rows shrink and grow the picture, place the band inside the target
    // or across its top edge, and draw a 34 by 19 picture 12 times larger (408 by 228), so that
    // its blocks run past the frame.
    QTest::addRow("shrunk across, whole frame") << QSize(397, 211) << QRect(150, 0, 247, 211) << 0 << 211;
    QTest::addRow("shrunk down, band inside it") << QSize(397, 211) << QRect(0, 61, 397, 150) << 128 << 192;
    QTest::addRow("band across its top edge") << QSize(397, 211) << QRect(0, 61, 397, 150) << 0 << 64;
    QTest::addRow("grown and centred") << QSize(397, 211) << QRect(113, 40, 171, 131) << 64 << 128;
    QTest::addRow("mosaic blocks beyond the frame") << QSize(34, 19) << QRect(0, 0, 408, 228) << 192 << 211;
    QTest::addRow("one pixel wide") << QSize(397, 211) << QRect(396, 0, 1, 211) << 0 << 211;
}

// Frames drawn directly were checked against painted ones when the copy
// replaced the painter; any sampling drift shows as a different pixel.
void TestBandCanvas::unfilteredScalingMatchesThePainter()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, target);
    QFETCH(int, begin);
    QFETCH(int, end);
    const QSize frameSize(397, 211);
    const QImage image = numbered(picture);
    QImage painted = blankFrame(frameSize);
    paintBand(painted, begin, end, [&](QPainter &p) { p.drawImage(target, image); });
    QImage drawn = blankFrame(frameSize);
    // The painter is given no smooth-transform hint, so it samples without filtering, and
    // BandCanvas must pick the very same source pixel for every target pixel.
    BandCanvas(drawn.bits(), drawn.bytesPerLine(), frameSize, begin, end).scale(image, target, false);
    QCOMPARE(drawn, painted);
}

void TestBandCanvas::copiesAreClippedToFrameAndBand_data()
{
    QTest::addColumn<QRect>("source");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addRow("half moved off the left") << QRect(0, 0, 120, 90) << QPoint(-50, 0);
    QTest::addRow("half moved off the bottom") << QRect(0, 45, 120, 45) << QPoint(0, 70);
    QTest::addRow("corner moved up and right") << QRect(10, 10, 80, 60) << QPoint(70, -30);
    QTest::addRow("entirely off the frame") << QRect(0, 0, 120, 90) << QPoint(130, 0);
}

void TestBandCanvas::copiesAreClippedToFrameAndBand()
{
    QFETCH(QRect, source);
    QFETCH(QPoint, topLeft);
    const QSize frameSize(120, 90);
    const QImage image = numbered(frameSize);
    QImage painted = blankFrame(frameSize);
    QImage drawn = blankFrame(frameSize);
    // Two bands that together cover all 90 rows, so a copy that crosses row 40 is drawn in two
    // parts that must meet exactly.
    for (const auto &[begin, end] : {std::pair{0, 40}, std::pair{40, 90}}) {
        paintBand(painted, begin, end, [&](QPainter &p) { p.drawImage(topLeft, image, source); });
        BandCanvas(drawn.bits(), drawn.bytesPerLine(), frameSize, begin, end).copy(image, source, topLeft);
    }
    QCOMPARE(drawn, painted);
}

QTEST_MAIN(TestBandCanvas)
#include "tst_bandcanvas.moc"
