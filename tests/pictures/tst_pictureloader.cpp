/*
 * Tests PictureLoader's load, loadToFit and naturalSize on raster, metafile and Targa pictures,
 * checking sizes, colours, orientation, refusals and peak memory. Pictures come from fixture files
 * or are built here: colour quarters, a twelve-colour Targa grid written through TargaWriter in
 * every layout, and small files claiming huge sizes, each written into a temporary folder before
 * loading. Colours are compared channel by channel within a tolerance, so lossy kinds such as JPEG
 * still pass. QtTest runs the slots in declaration order, which keeps the GraphicsMagick check
 * first, before any other slot loads that library.
 */
#include "pictures/pictureloader.h"
#include "support/loadedlibraries.h"
#include "support/mediakinds.h"
#include "support/targawriter.h"
#include "support/testfiles.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/resource.h>

namespace {

QString fixture(const QString &name)
{
    // The folder comes from a compile-time definition, joined by literal concatenation; an empty
    // name gives the pictures folder itself.
    return QStringLiteral(VOSKHORN_TEST_DATA_DIR "/pictures/") + name;
}

// Every fixture holds four quarters: red, green / blue, white.
bool near(QRgb actual, QColor wanted)
{
    // 48 of 255 per channel absorbs JPEG and scaling blur at quarter centres while still telling
    // red, green, blue and white apart; alpha is not compared.
    constexpr int kTolerance = 48;
    return qAbs(qRed(actual) - wanted.red()) <= kTolerance && qAbs(qGreen(actual) - wanted.green()) <= kTolerance
        && qAbs(qBlue(actual) - wanted.blue()) <= kTolerance;
}

QImage quarters(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    // Starting from white means only three quarters need painting; the bottom-right quarter is
    // left white.
    image.fill(Qt::white);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // For 800 x 600 the halves are 400 and 300: rows above 300 are red then green, and the
            // rows below are blue up to x = 400.
            if (y < halfHeight)
                image.setPixel(x, y, x < halfWidth ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
            else if (x < halfWidth)
                image.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    return image;
}

// Five by three with twelve distinct colours, none symmetric, so a skew, a
// flip or a lost row shows; two runs of equal pixels for the packed kinds.
// The channel levels survive five-bit storage, the alpha levels vary and
// include none at all: the loader shows colour and ignores alpha.
QImage targaPicture(bool grey)
{
    // Grey pictures use index times 23 instead, so levels run from 0 to 253 and stay distinct.
    static constexpr QRgb kColours[] = {
        qRgb(255, 0, 0),    qRgb(0, 255, 0),   qRgb(0, 0, 255),   qRgb(255, 255, 0),
        qRgb(0, 255, 255),  qRgb(255, 0, 255), qRgb(132, 66, 0),  qRgb(66, 132, 255),
        qRgb(255, 132, 66), qRgb(0, 66, 132),  qRgb(132, 255, 66), qRgb(66, 0, 132),
    };
    // Indices per row: 3 repeats at the end of the first row and 4 three times in the second,
    // giving the runs the packed writers collapse.
    static constexpr int kLayout[3][5] = {{0, 1, 2, 3, 3}, {4, 4, 4, 5, 6}, {7, 8, 9, 10, 11}};
    QImage picture(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const int index = kLayout[y][x];
            const int level = grey ? 23 * index : 0;
            const QRgb colour = grey ? qRgb(level, level, level) : kColours[index];
            // Alpha is 20 times the index, from 0 for the first pixel up to 220, laid over the
            // colour with its own alpha masked off.
            picture.setPixel(x, y, (colour & RGB_MASK) | QRgb(20 * index) << 24);
        }
    }
    return picture;
}

quint32 pngChecksum(const QByteArray &bytes)
{
    // Bitwise CRC-32 over the chunk type and data, as PNG chunks require; the mask is all ones
    // when the low bit is set and zero otherwise.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    // PNG stores lengths, sizes and checksums most significant byte first.
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    // Chunk layout: data length, four-letter type, data, then the checksum of type plus data.
    return bigEndian(quint32(data.size())) + type + data + bigEndian(pngChecksum(type + data));
}

// A few kilobytes whose header claims a 30000 x 30000 colour picture.
QByteArray pngBomb()
{
    // Width and height of 30000 each, then eight bits per channel, RGB colour type, default
    // compression and filter, no interlace.
    const QByteArray header = bigEndian(30000) + bigEndian(30000) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // qCompress puts a four-byte length before the zlib stream; dropping it leaves what IDAT
    // holds. The 8192 zero bytes are less than one 90001-byte row of this size.
    const QByteArray rows = qCompress(QByteArray(8192, '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", rows)
        + pngChunk("IEND", {});
}

void putWord(QByteArray &bytes, int at, int value)
{
    // PCX words are stored least significant byte first.
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8 & 0xFF);
}

// A packed 24-bit colour picture of 30000 x 30000 in a few kilobytes of runs.
QByteArray pcxBomb()
{
    // The 128-byte header: manufacturer byte, version 5, run-length encoding and 8 bits per plane.
    QByteArray header(128, '\0');
    header[0] = 0x0A;
    header[1] = 5;
    header[2] = 1;
    header[3] = 8;
    // The stored bounds are the last pixel's coordinates, so 29999 means 30000 pixels.
    putWord(header, 8, 29999);
    putWord(header, 10, 29999);
    // Three planes of 30000 bytes per line make the 24-bit colour.
    header[65] = 3;
    putWord(header, 66, 30000);
    putWord(header, 68, 1);
    QByteArray runs;
    // Each 0xFF count byte repeats the following zero 63 times; 2048 runs give 129024 bytes, under
    // two of the claimed 90000-byte rows.
    for (int i = 0; i < 2048; ++i)
        runs += QByteArray("\xFF\x00", 2);
    return header + runs;
}

// A packed 24-bit Targa picture of 20000 x 20000 whose runs fill every
// pixel: the file holds all it claims, so only the size refuses it.
QByteArray targaBomb()
{
    constexpr int kSide = 20000;
    // 400 000 000 pixels in 128-pixel packets, rounded up, give 3 125 000 packets, about 12.5
    // megabytes of file.
    constexpr qint64 kPackets = (qint64(kSide) * kSide + 127) / 128;
    QByteArray header(18, '\0');
    // Image type 10 is run-length true colour; bytes 12 and 14 hold width and height, 16 the bits
    // per pixel.
    header[2] = 10;
    putWord(header, 12, kSide);
    putWord(header, 14, kSide);
    header[16] = 24;
    // The origin bit marks rows stored from the top.
    header[17] = 0x20;
    QByteArray runs;
    runs.reserve(kPackets * 4);
    for (qint64 i = 0; i < kPackets; ++i)
        runs += QByteArray("\xFF\x40\x80\xC0", 4);
    return header + runs;
}

qint64 peakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss counts kilobytes. It is the peak of the whole process and never falls, so
    // a later difference shows only growth beyond every earlier peak.
    return usage.ru_maxrss / 1024;
}

} // namespace

// addColumn and QFETCH need the enum registered as a metatype.
Q_DECLARE_METATYPE(TargaWriter::Kind)

class TestPictureLoader : public QObject
{
    Q_OBJECT

private slots:
    void loadsGraphicsMagickAtTheFirstPictureThatNeedsIt();
    void showsEveryKindInItsColours_data();
    void showsEveryKindInItsColours();
    void readsEveryKind_data();
    void readsEveryKind();
    void unreadableFilesGiveNothing_data();
    void unreadableFilesGiveNothing();
    void decodesAtTheSizeShown();
    void readsEveryTargaLayout_data();
    void readsEveryTargaLayout();
    void refusesBrokenTarga_data();
    void refusesBrokenTarga();
    void readsTargaByRequestWhateverTheName();
    void turnsTaggedPhotosUpright();
    void refusesHugeClaimsWithoutTakingTheMemory_data();
    void refusesHugeClaimsWithoutTakingTheMemory();
    void loadsLargePhotographs_data();
    void loadsLargePhotographs();
};

// GraphicsMagick brings two dozen libraries along: the kinds Qt and the
// loader's own readers read never load it. First of the suite, before any
// other test has read a kind that needs it.
void TestPictureLoader::loadsGraphicsMagickAtTheFirstPictureThatNeedsIt()
{
    // Each kind here is read by Qt or the loader's own readers; the check after each file proves
    // none of them pulled the library in.
    for (const char *name : {"plain.png", "photo.jpg", "plain.bmp", "plain.gif", "footer.tga"}) {
        QVERIFY2(!PictureLoader::load(fixture(QLatin1String(name))).isNull(), name);
        QVERIFY2(!LoadedLibraries::contain("libGraphicsMagick"), name);
    }
    // PCX is the first kind read here that needs GraphicsMagick, so the library must show up only
    // after it.
    QVERIFY(!PictureLoader::load(fixture(QStringLiteral("plain.pcx"))).isNull());
    QVERIFY(LoadedLibraries::contain("libGraphicsMagick"));
}

void TestPictureLoader::showsEveryKindInItsColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<MediaKinds::Quarters>("quarters");
    // Kinds marked unreadable are left to unreadableFilesGiveNothing.
    for (const MediaKinds::Kind &kind : MediaKinds::pictures())
        if (kind.quarters != MediaKinds::Quarters::Unreadable)
            QTest::newRow(kind.name) << QString::fromLatin1(kind.name) << kind.quarters;
}

// Each picture is 64 x 48, and shown in three ways: at its own size,
// decoded to fit a thumbnail, and at its own size scaled down as a view
// scales a picture into a smaller frame.
void TestPictureLoader::showsEveryKindInItsColours()
{
    QFETCH(QString, name);
    QFETCH(MediaKinds::Quarters, quarters);
    const QString path = MediaKinds::picturePath(name);
    // The natural size is asked before any decode, so it must come from the file alone.
    QCOMPARE(PictureLoader::naturalSize(path), QSize(64, 48));
    const QImage natural = PictureLoader::load(path);
    const QSize small(16, 12);
    // Fitting 64 x 48 into a 16 x 16 bound keeps the aspect ratio, giving 16 x 12, the same size
    // the view scaling reaches.
    const QList<std::tuple<const char *, QImage, QSize>> shown = {
        {"own size", natural, QSize(64, 48)},
        {"thumbnail", PictureLoader::loadToFit(path, QSize(16, 16)), small},
        {"scaled by a view", natural.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), small},
    };
    for (const auto &[how, image, size] : shown) {
        QCOMPARE(image.size(), size);
        // An empty mismatch text means every quarter has its expected colour.
        const QString mismatch = MediaKinds::mismatch(image, image.rect(), quarters);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(how, mismatch)));
    }
}

void TestPictureLoader::readsEveryKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bmp") << "plain.bmp";
    QTest::newRow("run-length bmp (.rle)") << "packed.rle";
    QTest::newRow("png") << "plain.png";
    QTest::newRow("jpg") << "photo.jpg";
    QTest::newRow("jif") << "photo.jif";
    QTest::newRow("gif") << "plain.gif";
    QTest::newRow("tif") << "plain.tif";
    // Targa rows stored from the top (origin bit set) and from the bottom.
    QTest::newRow("tga with footer") << "footer.tga";
    QTest::newRow("tga without footer") << "nofooter.tga";
    QTest::newRow("run-length tga") << "packed.tga";
    QTest::newRow("run-length tga with footer") << "packedfooter.tga";
    QTest::newRow("bottom-up tga with footer") << "bottomupfooter.tga";
    QTest::newRow("bottom-up tga without footer") << "bottomup.tga";
    QTest::newRow("bottom-up run-length tga") << "packedbottomup.tga";
    QTest::newRow("bottom-up run-length tga with footer") << "packedbottomupfooter.tga";
    QTest::newRow("pcx") << "plain.pcx";
    QTest::newRow("wmf") << "drawing.wmf";
    QTest::newRow("wpg") << "drawing.wpg";
}

void TestPictureLoader::readsEveryKind()
{
    QFETCH(QString, name);
    const QString path = fixture(name);
    const QImage image = PictureLoader::load(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    const QSize natural = PictureLoader::naturalSize(path);
    // The natural size must agree with the decoded image for every kind, metafiles included.
    QCOMPARE(natural, image.size());
    // Metafiles are drawn at the loader's resolution; raster kinds are 32 x 24.
    if (!name.endsWith(QLatin1String(".wmf")))
        QCOMPARE(image.size(), QSize(32, 24));
    const int w = image.width();
    const int h = image.height();
    // Samples sit at the centre of each quarter, away from blurred edges; for 32 x 24 they are (8,
    // 6), (24, 6), (8, 18) and (24, 18).
    QVERIFY(near(image.pixel(w / 4, h / 4), Qt::red));
    QVERIFY(near(image.pixel(3 * w / 4, h / 4), Qt::green));
    QVERIFY(near(image.pixel(w / 4, 3 * h / 4), Qt::blue));
    QVERIFY(near(image.pixel(3 * w / 4, 3 * h / 4), Qt::white));
}

void TestPictureLoader::unreadableFilesGiveNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("broken jpeg") << fixture("broken.jpg");
    QTest::newRow("missing file") << fixture("nowhere.png");
    // An empty name makes the path the pictures folder itself.
    QTest::newRow("a folder") << fixture("");
    QTest::newRow("empty name") << QString();
    for (const MediaKinds::Kind &kind : MediaKinds::pictures())
        if (kind.quarters == MediaKinds::Quarters::Unreadable)
            QTest::newRow(kind.name) << MediaKinds::picturePath(kind.name);
}

void TestPictureLoader::unreadableFilesGiveNothing()
{
    QFETCH(QString, path);
    // All three calls must refuse: a null image from both loads and an empty size.
    QVERIFY(PictureLoader::load(path).isNull());
    QVERIFY(PictureLoader::loadToFit(path, QSize(64, 48)).isNull());
    QVERIFY(PictureLoader::naturalSize(path).isEmpty());
}

void TestPictureLoader::decodesAtTheSizeShown()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("large.jpg");
    // Quality 95 keeps the quarter colours within the tolerance.
    QVERIFY(quarters(QSize(800, 600)).save(path, "JPEG", 95));

    const QImage fitted = PictureLoader::loadToFit(path, QSize(100, 100));
    // 800 x 600 fitted into 100 x 100 keeps the 4:3 ratio: width 100, height 75.
    QCOMPARE(fitted.size(), QSize(100, 75));
    // (25, 20) lies in the top-left red quarter of the fitted 100 x 75, (75, 55) in the
    // bottom-right white one.
    QVERIFY(near(fitted.pixel(25, 20), Qt::red));
    QVERIFY(near(fitted.pixel(75, 55), Qt::white));
    // Never enlarged: a bound above the natural size gives the natural size.
    QCOMPARE(PictureLoader::loadToFit(path, QSize(2000, 2000)).size(), QSize(800, 600));
    QCOMPARE(PictureLoader::naturalSize(path), QSize(800, 600));
}

void TestPictureLoader::readsEveryTargaLayout_data()
{
    QTest::addColumn<TargaWriter::Kind>("kind");
    QTest::addColumn<bool>("runLength");
    QTest::addColumn<bool>("withId");
    QTest::addColumn<bool>("footer");
    QTest::addColumn<bool>("topFirst");
    const std::pair<TargaWriter::Kind, const char *> kinds[] = {
        {TargaWriter::Kind::Grey8, "8-bit grey"},
        {TargaWriter::Kind::GreyAlpha16, "16-bit grey with alpha"},
        {TargaWriter::Kind::ColourMapped24, "8-bit with 24-bit map"},
        {TargaWriter::Kind::ColourMapped32, "8-bit with 32-bit map"},
        {TargaWriter::Kind::TrueColour16, "16-bit"},
        {TargaWriter::Kind::TrueColour24, "24-bit"},
        {TargaWriter::Kind::TrueColour32, "32-bit"},
    };
    for (const auto &[kind, kindName] : kinds) {
        for (const bool runLength : {false, true}) {
            for (const bool withId : {false, true}) {
                for (const bool footer : {false, true}) {
                    for (const bool topFirst : {false, true}) {
                        // Seven kinds times two settings of each of four switches give 112 rows.
                        QTest::addRow("%s %s%s%s %s", runLength ? "run-length" : "uncompressed", kindName,
                                      withId ? ", ID field" : "", footer ? ", footer" : "",
                                      topFirst ? "top first" : "bottom first")
                            << kind << runLength << withId << footer << topFirst;
                    }
                }
            }
        }
    }
}

void TestPictureLoader::readsEveryTargaLayout()
{
    QFETCH(TargaWriter::Kind, kind);
    QFETCH(bool, runLength);
    QFETCH(bool, withId);
    QFETCH(bool, footer);
    QFETCH(bool, topFirst);
    // The grey kinds get the grey picture, since colours could not survive them.
    const bool grey = kind == TargaWriter::Kind::Grey8 || kind == TargaWriter::Kind::GreyAlpha16;
    const QImage picture = targaPicture(grey);
    TargaWriter::Layout layout;
    layout.runLength = runLength;
    layout.id = withId ? QByteArray("Heart, left ventricle, v2.") : QByteArray();
    layout.footer = footer;
    layout.topFirst = topFirst;
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.tga");
    // The ID field text only has to be non-empty so the loader must skip it to reach the pixels.
    QVERIFY(TestFiles::write(path, TargaWriter::write(picture, kind, layout)));

    const QImage image = PictureLoader::load(path);
    QCOMPARE(image.size(), picture.size());
    QCOMPARE(PictureLoader::naturalSize(path), picture.size());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor shown = image.pixelColor(x, y);
            const QColor wanted(picture.pixel(x, y));
            // Colours must match exactly, not within a tolerance, and every pixel must come out
            // opaque whatever alpha the file stored.
            QVERIFY2(shown.rgb() == wanted.rgb() && shown.alpha() == 255,
                     qPrintable(QStringLiteral("pixel %1,%2 is %3 (alpha %4), should be %5")
                                    .arg(x).arg(y).arg(shown.name()).arg(shown.alpha()).arg(wanted.name())));
        }
    }
}

void TestPictureLoader::refusesBrokenTarga_data()
{
    QTest::addColumn<QByteArray>("bytes");
    TargaWriter::Layout packed;
    packed.runLength = true;
    // An empty layout gives the writer's default, uncompressed, layout.
    const QByteArray plainFile = TargaWriter::write(targaPicture(false), TargaWriter::Kind::TrueColour24, {});
    const QByteArray packedFile = TargaWriter::write(targaPicture(false), TargaWriter::Kind::TrueColour24, packed);
    // Dropping the last four bytes leaves fewer pixel bytes or packets than the header's size
    // needs.
    QTest::newRow("pixels cut short") << plainFile.chopped(4);
    QTest::newRow("packets cut short") << packedFile.chopped(4);
    QByteArray huge = plainFile;
    // Bytes 12 to 15 are width and height; all ones claims 65535 x 65535 while the pixels stay for
    // 5 x 3.
    huge[12] = huge[13] = huge[14] = huge[15] = char(0xFF);
    QTest::newRow("65535 x 65535 claimed, few pixels") << huge;
    QByteArray unknownType = plainFile;
    // Byte 2 is the image type; 32 is not a type the loader reads.
    unknownType[2] = char(32);
    QTest::newRow("unknown image type") << unknownType;
    // Twelve bytes end before the 18-byte header does.
    QTest::newRow("header cut short") << plainFile.left(12);
}

void TestPictureLoader::refusesBrokenTarga()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath("broken.tga");
    QVERIFY(TestFiles::write(path, bytes));
    // Only load is checked; each broken file must yield a null image.
    QVERIFY(PictureLoader::load(path).isNull());
}

void TestPictureLoader::readsTargaByRequestWhateverTheName()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("scan.dat");
    // The .dat suffix cannot pick a reader, so only the third argument can make the loader read
    // Targa.
    QVERIFY(QFile::copy(fixture("packed.tga"), path));

    // An empty bound gives the natural size, 32 x 24 here.
    const QImage image = PictureLoader::loadToFit(path, QSize(), true);
    QCOMPARE(image.size(), QSize(32, 24));
    QVERIFY(near(image.pixel(8, 6), Qt::red));
    QCOMPARE(PictureLoader::naturalSize(path, true), QSize(32, 24));
}

void TestPictureLoader::turnsTaggedPhotosUpright()
{
    // Stored 32 x 24, tagged to be turned a quarter clockwise for viewing.
    const QString path = fixture("upright.jpg");
    // The natural size already has width and height swapped by the orientation tag.
    QCOMPARE(PictureLoader::naturalSize(path), QSize(24, 32));
    const QImage image = PictureLoader::load(path);
    QCOMPARE(image.size(), QSize(24, 32));
    // After the turn the bottom-left blue quarter sits top left and red sits top right, sampled at
    // quarter centres of 24 x 32.
    QVERIFY(near(image.pixel(6, 8), Qt::blue));
    QVERIFY(near(image.pixel(18, 8), Qt::red));
    // The 12 x 16 bound is exactly half the turned size, so fitting must use the turned size, not
    // the stored one.
    QCOMPARE(PictureLoader::loadToFit(path, QSize(12, 16)).size(), QSize(12, 16));
}

void TestPictureLoader::refusesHugeClaimsWithoutTakingTheMemory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("png, Qt's reader then GraphicsMagick") << "bomb.png" << pngBomb();
    QTest::newRow("pcx, GraphicsMagick only") << "bomb.pcx" << pcxBomb();
    QTest::newRow("tga, every pixel held") << "bomb.tga" << targaBomb();
}

void TestPictureLoader::refusesHugeClaimsWithoutTakingTheMemory()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QVERIFY(TestFiles::write(path, bytes));
    // Clearing the bytes frees the file's copy in memory so it does not count against the margin.
    bytes.clear();
    // Each picture would take from 1.6 to 7 gigabytes; a refusal takes
    // little more than the file.
    constexpr qint64 kMarginMegabytes = 100;
    // Both loads run after this reading, so either one taking the memory shows in the difference.
    const qint64 before = peakMemoryMegabytes();
    QVERIFY(PictureLoader::load(path).isNull());
    QVERIFY(PictureLoader::loadToFit(path, QSize(1920, 1080)).isNull());
    QCOMPARE_LT(peakMemoryMegabytes() - before, kMarginMegabytes);
}

void TestPictureLoader::loadsLargePhotographs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("12 megapixels, jpg") << "camera.jpg" << QSize(4000, 3000);
    QTest::newRow("50 megapixels, jpg") << "camera.jpg" << QSize(8660, 5773);
    QTest::newRow("50 megapixels upright, png") << "scan.png" << QSize(5773, 8660);
}

void TestPictureLoader::loadsLargePhotographs()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    {
        // The scope frees this source image, up to about 200 megabytes at 50 megapixels, before
        // the loader decodes the file.
        QImage plain(size, QImage::Format_RGB32);
        plain.fill(qRgb(40, 90, 160));
        // The suffix picks the format the file is saved in, JPEG or PNG.
        QVERIFY(plain.save(path));
    }
    QCOMPARE(PictureLoader::naturalSize(path), size);
    const QImage full = PictureLoader::load(path);
    QCOMPARE(full.size(), size);
    // The centre pixel shows the whole picture was decoded, not only its start.
    QVERIFY(near(full.pixel(size.width() / 2, size.height() / 2), QColor(40, 90, 160)));
    // Fitting keeps the aspect ratio: 4000 x 3000 into 1920 x 1080 becomes 1440 x 1080.
    QCOMPARE(PictureLoader::loadToFit(path, QSize(1920, 1080)).size(), size.scaled(1920, 1080, Qt::KeepAspectRatio));
}

// The test runs without a GUI application, so every picture is decoded to QImage without a
// display.
QTEST_GUILESS_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
