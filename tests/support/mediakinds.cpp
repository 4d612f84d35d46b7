/*
 * Lists the generated test media with the quarter colours each file should show, and builds their
 * paths from folders fixed at build time. It also compares rendered images against those colours.
 * The lists are built once and returned by reference. The table-test helpers turn them into rows
 * named after each file, with either a full path or a bare name column. mismatch samples the
 * centre of each quarter of an area and reports the colours found when any is off the image or off
 * by more than the tolerance.
 */
#include "support/mediakinds.h"

#include <QStringList>
#include <QTest>

namespace {

// Compares red, green and blue separately and ignores alpha. With the default tolerance of 48,
// (200, 10, 10) is not near red, since 255 - 200 = 55.
bool near(const QColor &actual, const QColor &wanted, int tolerance)
{
    return qAbs(actual.red() - wanted.red()) <= tolerance && qAbs(actual.green() - wanted.green()) <= tolerance
        && qAbs(actual.blue() - wanted.blue()) <= tolerance;
}

} // namespace

const QList<MediaKinds::Kind> &MediaKinds::pictures()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. Unreadable marks the files that no reader should take.
    static const QList<Kind> kinds = {
        {"png-palette1.png", Quarters::Two},     {"png-palette2.png", Quarters::Colour},
        {"png-palette4.png", Quarters::Colour},  {"png-palette8.png", Quarters::Colour},
        {"png-grey1.png", Quarters::Mono},       {"png-grey2.png", Quarters::Grey},
        {"png-grey4.png", Quarters::Grey},       {"png-grey8.png", Quarters::Grey},
        {"png-grey16.png", Quarters::Grey},      {"png-rgb8.png", Quarters::Colour},
        {"png-rgb16.png", Quarters::Colour},     {"png-rgba8.png", Quarters::Colour},
        {"png-rgba16.png", Quarters::Colour},    {"jpeg-baseline.jpg", Quarters::Colour},
        {"jpeg-progressive.jpg", Quarters::Colour}, {"jpeg-grey.jpg", Quarters::Grey},
        {"jpeg-cmyk.jpg", Quarters::Colour},     {"jpeg-exif.jpg", Quarters::Colour},
        {"bmp-1.bmp", Quarters::Two},            {"bmp-4.bmp", Quarters::Colour},
        {"bmp-rle8.bmp", Quarters::Colour},      {"bmp-16.bmp", Quarters::Colour},
        {"bmp-24.bmp", Quarters::Colour},        {"bmp-32.bmp", Quarters::Colour},
        {"bmp-os2.bmp", Quarters::Colour},       {"gif-colour.gif", Quarters::Colour},
        {"gif-two.gif", Quarters::Two},          {"gif-animated.gif", Quarters::Colour},
        {"tiff-None.tif", Quarters::Colour},     {"tiff-LZW.tif", Quarters::Colour},
        {"tiff-Zip.tif", Quarters::Colour},      {"tiff-RLE.tif", Quarters::Colour},
        {"tiff-JPEG.tif", Quarters::Colour},     {"tiff-planar.tif", Quarters::Colour},
        {"tiff-planar16.tif", Quarters::Colour}, {"tiff-planar16alpha.tif", Quarters::Colour},
        {"tiff-planarturned.tif", Quarters::Colour}, {"tiff-cmyk.tif", Quarters::Colour},
        {"tiff-cmyklzw.tif", Quarters::Colour},  {"tiff-cmyk16.tif", Quarters::Colour},
        {"tiff-cmykturned.tif", Quarters::Colour}, {"tiff-rgb16.tif", Quarters::Colour},
        {"tiff-grey.tif", Quarters::Grey},       {"tiff-palette.tif", Quarters::Two},
        {"tiff-fax.tif", Quarters::Mono},        {"tiff-pages.tif", Quarters::Colour},
        {"pcx-colour.pcx", Quarters::Colour},    {"pcx-palette.pcx", Quarters::Colour},
        {"tga-colour.tga", Quarters::Colour},    {"tga-rle.tga", Quarters::Colour},
        {"tga-palette.tga", Quarters::Colour},   {"tga-grey.tga", Quarters::Grey},
        {"unreadable.png", Quarters::Unreadable}, {"empty.png", Quarters::Unreadable},
    };
    return kinds;
}

const QList<MediaKinds::Kind> &MediaKinds::movies()
{
    static const QList<Kind> kinds = {
        {"avi-mjpeg.avi", Quarters::Colour},     {"avi-cinepak.avi", Quarters::Colour},
        {"avi-msvideo1.avi", Quarters::Colour},  {"avi-mpeg4.avi", Quarters::Colour},
        {"avi-uncompressed.avi", Quarters::Colour}, {"mpeg1.mpg", Quarters::Colour},
        {"mpeg2.mpg", Quarters::Colour},         {"mp4-h264.mp4", Quarters::Colour},
        {"mp4-hevc.mp4", Quarters::Colour},      {"mp4-phone.mp4", Quarters::Colour},
        {"mov-h264.mov", Quarters::Colour},      {"webm-vp8.webm", Quarters::Colour},
        {"webm-vp9.webm", Quarters::Colour},     {"wmv.wmv", Quarters::Colour},
        {"unreadable.avi", Quarters::Unreadable}, {"empty.mp4", Quarters::Unreadable},
    };
    return kinds;
}

const QList<MediaKinds::Sound> &MediaKinds::sounds()
{
    static const QList<Sound> kinds = {
        {"wav-u8.wav", true},    {"wav-s16.wav", true},       {"wav-s24.wav", true},
        {"wav-mulaw.wav", true}, {"wav-ima-adpcm.wav", true}, {"wav-ms-adpcm.wav", true},
        {"song.mp3", true},      {"song.ogg", true},          {"song.opus", true},
        {"song.flac", true},     {"song.aiff", true},         {"song.m4a", true},
        {"unreadable.mp3", false}, {"empty.wav", false},
    };
    return kinds;
}

QString MediaKinds::picturePath(const QString &name)
{
    // The adjacent string literals join the build-time folder and a slash into one literal before
    // the name is appended.
    return QStringLiteral(PICTURE_KINDS_DIR "/") + name;
}

QString MediaKinds::largePicturePath(const QString &name)
{
    return QStringLiteral(LARGE_PICTURE_KINDS_DIR "/") + name;
}

QString MediaKinds::moviePath(const QString &name)
{
    return QStringLiteral(MEDIA_KINDS_DIR "/") + name;
}

QString MediaKinds::soundPath(const QString &name)
{
    // Sounds and movies share one folder.
    return QStringLiteral(MEDIA_KINDS_DIR "/") + name;
}

QList<QColor> MediaKinds::colours(Quarters quarters)
{
    // Each list runs in quarter order: top left, top right, bottom left, bottom right. In Two and
    // Mono the diagonal quarters share a colour.
    switch (quarters) {
    case Quarters::Colour:
        return {Qt::red, Qt::green, Qt::blue, Qt::white};
    case Quarters::Two:
        return {QColor(0x1e3c78), QColor(0xf0c828), QColor(0xf0c828), QColor(0x1e3c78)};
    case Quarters::Grey:
        return {Qt::black, QColor(0x555555), QColor(0xaaaaaa), Qt::white};
    case Quarters::Mono:
        return {Qt::black, Qt::white, Qt::white, Qt::black};
    // Unreadable has no colours, so the empty list below is returned.
    case Quarters::Unreadable:
        break;
    }
    return {};
}

QString MediaKinds::mismatch(const QImage &image, const QRectF &area, Quarters quarters, int tolerance)
{
    const QList<QColor> wanted = colours(quarters);
    QStringList seen;
    bool differs = wanted.isEmpty();
    for (int quarter = 0; quarter < wanted.size(); ++quarter) {
        // Bit 0 of the quarter picks the column and quarter / 2 picks the row. For a 64 x 48 area
        // at the origin, quarter 1 is sampled at (48, 12) and quarter 2 at (16, 36).
        const QPointF at(area.left() + area.width() * (quarter % 2 ? 0.75 : 0.25),
                         area.top() + area.height() * (quarter / 2 ? 0.75 : 0.25));
        // A sample point off the image reads as an invalid colour, which counts as a difference
        // and is shown as "outside".
        const QColor found = image.valid(at.toPoint()) ? image.pixelColor(at.toPoint()) : QColor();
        // Every quarter is still sampled after the first difference, so the returned text lists
        // all the colours seen.
        differs = differs || !found.isValid() || !near(found, wanted.at(quarter), tolerance);
        seen << (found.isValid() ? found.name() : QStringLiteral("outside"));
    }
    return differs ? seen.join(QLatin1Char(' ')) : QString();
}

void MediaKinds::addPictureRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Quarters>("quarters");
    // Rows are named after the file while the "path" column holds the full path.
    for (const Kind &kind : pictures())
        QTest::newRow(kind.name) << picturePath(kind.name) << kind.quarters;
}

void MediaKinds::addPictureAndMovieRows()
{
    // The movie rows reuse the columns this call adds, so it must come first; the "path" column
    // then lists the pictures before the movies.
    addPictureRows();
    for (const Kind &kind : movies())
        QTest::newRow(kind.name) << moviePath(kind.name) << kind.quarters;
}

void MediaKinds::addPictureNameRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Quarters>("quarters");
    // The bare name lets a suite join it with picturePath or largePicturePath itself.
    for (const Kind &kind : pictures())
        QTest::newRow(kind.name) << QString::fromLatin1(kind.name) << kind.quarters;
}
