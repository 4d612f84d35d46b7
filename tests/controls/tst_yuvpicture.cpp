/*
 * Checks pictureFromPlanarYuv against single-colour 16×8 frames. uniformFrame fills every plane of
 * a Qt video frame with one byte value. The data-driven test decodes that frame and compares one
 * pixel with the expected colour for each standard and range. The last test expects a null image
 * for a two-plane NV12 frame.
 */
#include "controls/yuvpicture.h"

#include <QColor>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>

namespace {

using Format = QVideoFrameFormat;

// A 4:2:0 frame of one colour; YV12 keeps its red-difference plane before
// the blue-difference one.
QVideoFrame uniformFrame(Format::PixelFormat pixels, Format::ColorSpace space, Format::ColorRange range, int luma,
                         int cb, int cr)
{
    // At 16×8 the 4:2:0 chroma planes are 8×4. Filling whole planes with memset makes every pixel
    // the same, so any pixel sampled must give the expected colour.
    Format format(QSize(16, 8), pixels);
    format.setColorSpace(space);
    format.setColorRange(range);
    QVideoFrame frame(format);
    // memset runs over mappedBytes, which covers any row padding too. The frame is unmapped again
    // before it is returned.
    frame.map(QVideoFrame::WriteOnly);
    // Plane order is Y first. YV12 then has Cr before Cb, and the other formats have Cb before Cr.
    // A two-plane format such as NV12 reads only the first two values, so its interleaved chroma
    // plane gets the Cb byte for both components.
    const int planeValues[3] = {luma, pixels == Format::Format_YV12 ? cr : cb, pixels == Format::Format_YV12 ? cb : cr};
    for (int plane = 0; plane < frame.planeCount(); ++plane)
        memset(frame.bits(plane), planeValues[plane], frame.mappedBytes(plane));
    frame.unmap();
    return frame;
}

} // namespace

class TestYuvPicture : public QObject
{
    Q_OBJECT

private slots:
    void standardColours_data();
    void standardColours();
    void otherLayoutsAreLeftToQt();
};

// The colour bars of each standard, in its own range.
void TestYuvPicture::standardColours_data()
{
    // Rows give Y, Cb and Cr in the standard's order, not the plane order; uniformFrame reorders
    // them for YV12. Worked example: video-range grey 126 gives (126−16)×255/219 ≈ 128.
    QTest::addColumn<Format::PixelFormat>("pixels");
    QTest::addColumn<Format::ColorSpace>("space");
    QTest::addColumn<Format::ColorRange>("range");
    QTest::addColumn<QList<int>>("yCbCr");
    QTest::addColumn<QColor>("expected");

    const auto i420 = Format::Format_YUV420P;
    QTest::newRow("BT.601 black") << i420 << Format::ColorSpace_BT601 << Format::ColorRange_Video
                                  << QList<int>{16, 128, 128} << QColor(0, 0, 0);
    QTest::newRow("BT.601 white") << i420 << Format::ColorSpace_BT601 << Format::ColorRange_Video
                                  << QList<int>{235, 128, 128} << QColor(255, 255, 255);
    QTest::newRow("BT.601 grey") << i420 << Format::ColorSpace_BT601 << Format::ColorRange_Video
                                 << QList<int>{126, 128, 128} << QColor(128, 128, 128);
    QTest::newRow("BT.601 red") << i420 << Format::ColorSpace_BT601 << Format::ColorRange_Video
                                << QList<int>{81, 90, 240} << QColor(255, 0, 0);
    // An undefined space with an unknown range must decode as BT.601 video range. The same bytes
    // as the BT.601 red row give the same red.
    QTest::newRow("unknown colours as BT.601") << i420 << Format::ColorSpace_Undefined << Format::ColorRange_Unknown
                                               << QList<int>{81, 90, 240} << QColor(255, 0, 0);
    // Full-range bytes 76, 85, 255 are expected to decode to 254, 0, 0, and the tolerance of 2
    // absorbs the rounding.
    QTest::newRow("full-range BT.601 red") << i420 << Format::ColorSpace_BT601 << Format::ColorRange_Full
                                           << QList<int>{76, 85, 255} << QColor(254, 0, 0);
    // An AdobeRgb space with an unknown range is expected to decode as full range, with the same
    // bytes and result as the full-range row.
    QTest::newRow("motion JPEG red") << i420 << Format::ColorSpace_AdobeRgb << Format::ColorRange_Unknown
                                     << QList<int>{76, 85, 255} << QColor(254, 0, 0);
    QTest::newRow("BT.709 red") << i420 << Format::ColorSpace_BT709 << Format::ColorRange_Video
                                << QList<int>{63, 102, 240} << QColor(255, 0, 0);
    QTest::newRow("YV12 blue") << Format::Format_YV12 << Format::ColorSpace_BT601 << Format::ColorRange_Video
                               << QList<int>{41, 240, 110} << QColor(0, 0, 255);
}

void TestYuvPicture::standardColours()
{
    QFETCH(Format::PixelFormat, pixels);
    QFETCH(Format::ColorSpace, space);
    QFETCH(Format::ColorRange, range);
    QFETCH(QList<int>, yCbCr);
    QFETCH(QColor, expected);
    const QImage picture = pictureFromPlanarYuv(uniformFrame(pixels, space, range, yCbCr[0], yCbCr[1], yCbCr[2]));
    QCOMPARE(picture.size(), QSize(16, 8));
    // Every pixel is identical, so (5,5) is just an interior point. Each channel may differ by at
    // most 2, and on failure the message is the colour actually shown.
    const QColor shown = picture.pixelColor(5, 5);
    const int difference = std::max({qAbs(shown.red() - expected.red()), qAbs(shown.green() - expected.green()),
                                      qAbs(shown.blue() - expected.blue())});
    QVERIFY2(difference <= 2, qPrintable(shown.name()));
}

void TestYuvPicture::otherLayoutsAreLeftToQt()
{
    const QVideoFrame frame =
        uniformFrame(Format::Format_NV12, Format::ColorSpace_BT601, Format::ColorRange_Video, 126, 128, 128);
    // A two-plane layout with interleaved chroma is expected to give a null image rather than a
    // decoded picture.
    QVERIFY(pictureFromPlanarYuv(frame).isNull());
}

QTEST_MAIN(TestYuvPicture)
#include "tst_yuvpicture.moc"
