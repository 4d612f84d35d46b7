#include "hostileshow.h"

#include "support/targawriter.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace HostileShow {

namespace {

// A small picture with some detail, so a half-written file is really cut
// in its middle and not after a few bytes of flat colour.
QImage samplePicture()
{
    QImage picture(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
    return picture;
}

QByteArray encoded(const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    samplePicture().save(&buffer, format);
    return bytes;
}

QByteArray firstHalf(const QByteArray &bytes)
{
    return bytes.left(bytes.size() / 2);
}

// Headers of the kinds Qt does not write, each cut off inside or right
// after its header: a GIF screen descriptor without image data, a TIFF
// whose directory claims entries that never come, a PCX header of 60 of
// its 128 bytes.
QByteArray cutGif()
{
    return QByteArray("GIF89a\x60\x00\x40\x00\xf7\x00\x00\x00\x00\x00\xff\xff", 19);
}

QByteArray cutTiff()
{
    return QByteArray("II*\x00\x08\x00\x00\x00\x10\x00\x00\x01\x03\x00", 14);
}

QByteArray cutPcx()
{
    return QByteArray("\x0a\x05\x01\x08\x00\x00\x00\x00\x5f\x00\x3f\x00", 12) + QByteArray(48, '\0');
}

QByteArray garbage(int size)
{
    QByteArray bytes(size, '\0');
    quint32 seed = 12345;
    for (char &byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 16);
    }
    return bytes;
}

// A text slide: background line, then caption lines, as the files hold
// them.
QByteArray longLineTextSlide()
{
    return "Background:none\r\nCaption:" + QByteArray(100000, 'W') + "\r\n" + QByteArray(100000, 'x') + "\r\n";
}

// Runs ffmpeg to make a tiny movie; empty when it could not.
QByteArray ffmpegMovie(const QString &folder, const QStringList &input)
{
    const QString path = folder + QStringLiteral("/made.avi");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-hide_banner", "-loglevel", "error", "-y"}
                                               + input + QStringList{path});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray bytes = TestFiles::read(path);
    QFile::remove(path);
    return bytes;
}

QByteArray checksum(const QString &path)
{
    return QCryptographicHash::hash(TestFiles::read(path), QCryptographicHash::Sha1);
}

} // namespace

QByteArray pictureBytes()
{
    return encoded("PNG");
}

QByteArray brokenWave()
{
    return QByteArray("RIFF\xff\xff\xff\x7fWAVEfmt \x10\x00\x00", 19) + garbage(40);
}

Movies makeMovies()
{
    QTemporaryDir scratch;
    return {ffmpegMovie(scratch.path(), {"-f", "lavfi", "-i", "testsrc=duration=0.5:size=160x120:rate=10",
                                         "-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}),
            ffmpegMovie(scratch.path(), {"-f", "lavfi", "-i", "sine=duration=0.5", "-c:a", "pcm_s16le"})};
}

QList<File> files(const Movies &movies)
{
    const QByteArray png = pictureBytes();
    return {
        {"truncated JPEG", "cut.jpg", firstHalf(encoded("JPG")), "picture"},
        {"truncated PNG", "cut.png", firstHalf(encoded("PNG")), "empty"},
        {"truncated BMP", "cut.bmp", firstHalf(encoded("BMP")), "picture"},
        {"truncated GIF", "cut.gif", cutGif(), "empty"},
        {"truncated TIFF", "cut.tif", cutTiff(), "empty"},
        {"truncated PCX", "cut.pcx", cutPcx(), "empty"},
        {"truncated TGA", "cut.tga",
         firstHalf(TargaWriter::write(samplePicture(), TargaWriter::Kind::TrueColour24, {})), "empty"},
        {"0-byte picture", "empty.jpg", QByteArray(), "empty"},
        {"0-byte Targa", "empty.tga", QByteArray(), "empty"},
        {"0-byte text slide", "empty.txt", QByteArray(), "text"},
        {"0-byte movie", "empty.avi", QByteArray(), "movie"},
        {"text named .jpg", "notes.jpg", "This is not a picture.\r\nJust notes.\r\n", "empty"},
        {"text slide of binary garbage", "garbage.txt", garbage(4096), "text"},
        {"text slide with 100 000-character lines", "long.txt", longLineTextSlide(), "text"},
        {"whole movie", "movie.avi", movies.whole, "movie"},
        {"cut-off movie", "cut.avi", movies.whole.left(3000), "movie"},
        {"movie without a video track", "novideo.avi", movies.soundOnly, "movie"},
        {"name with blanks", "with some blanks.png", png, "picture"},
        {"name with quotes", "it's \"quoted\".png", png, "picture"},
        {"name with a semicolon", "one;two.png", png, "picture"},
        {"name with a command", "$(touch pwned).png", png, "picture"},
        {"name with a leading dash", "-rf.png", png, "picture"},
        {"name in other letters", QString::fromUtf8("Überblick фото.png"), png, "picture"},
    };
}

Show writeShow(const QString &folder, const QString &showDir, const Movies &movies)
{
    Show show;
    const auto write = [&show](const QString &path, const QByteArray &bytes) {
        show.written = TestFiles::write(path, bytes) && show.written;
    };
    show.names << QStringLiteral("first.png");
    write(showDir + "first.png", pictureBytes());
    write(showDir + "first.png.1", brokenWave());
    for (const File &file : files(movies)) {
        write(showDir + file.name, file.bytes);
        show.names << file.name;
    }
    write(showDir + "unused.png", pictureBytes());
    show.outside = QDir(folder).filePath("outside.png");
    show.bystander = QDir(folder).filePath("keep.jpg");
    const QString absolute = QDir(folder).filePath("absolute.png");
    for (const QString &path : {show.outside, show.bystander, absolute})
        write(path, pictureBytes());
    show.names << "../outside.png" << absolute << "missing.png";
    return show;
}

QList<ListShape> listShapes(int mostSlides)
{
    QByteArray many;
    for (int line = 0; line < mostSlides + 3; ++line)
        many += line % 2 ? "a.png\r\n" : "b.png\r\n";
    return {
        {"CR LF", "a.png\r\nb.png\r\n", 2, 0},
        {"CR only", "a.png\rb.png\rc.png\r", 3, 0},
        // A list written by hand here, its lines ended by a line feed.
        {"LF only", "a.png\nb.png\nc.png\n", 3, 0},
        {"mixed line ends", "a.png\r\nb.png\rc.png\nd.png", 4, 0},
        // The byte order mark is read as the mark it is, not as part of the
        // first name.
        {"UTF-8 byte order mark", "\xef\xbb\xbf" "a.png\r\nb.png\r\n", 2, 0},
        // A name in the Western Windows code page reads as the letters it
        // holds.
        {"Windows code page name", "a.png\r\nb\xe9.png\r\n", 2, 0},
        {"200 000-character line", QByteArray(200000, 'n') + ".png\r\na.png\r\n", 2, 0},
        // More lines than a show may have: the lecturer is told once.
        {"32 770 lines", many, mostSlides, 1},
    };
}

std::map<QString, QByteArray> contents(const QString &folder)
{
    std::map<QString, QByteArray> found;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        found[path] = checksum(path);
    }
    return found;
}

} // namespace HostileShow
