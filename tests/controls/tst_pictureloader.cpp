/*
 * Checks PictureLoader on small fixtures in many formats and on pictures written on the fly. Every
 * readable kind must give four coloured quarters at the size naturalSize reports, and unreadable
 * paths give a null image and an empty size. loadToFit shrinks but never enlarges, a flag forces
 * Targa reading, and a rotation tag turns the picture upright. Colours are compared with a
 * tolerance since some formats are lossy.
 */
#include "controls/pictureloader.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(VOSKHORN_TEST_DATA_DIR "/pictures/") + name;
}

// Every fixture holds four quarters: red, green / blue, white.
bool near(QRgb actual, QColor wanted)
{
    // 48 per channel absorbs compression error yet still tells the four colours apart.
    constexpr int kTolerance = 48;
    return qAbs(qRed(actual) - wanted.red()) <= kTolerance && qAbs(qGreen(actual) - wanted.green()) <= kTolerance
        && qAbs(qBlue(actual) - wanted.blue()) <= kTolerance;
}

QImage quarters(const QSize &size)
{
    // White fill, then red top left, green top right and blue bottom left, leaving the bottom
    // right white as in the fixtures.
    QImage image(size, QImage::Format_RGB32);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    image.fill(Qt::white);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (y < halfHeight)
                image.setPixel(x, y, x < halfWidth ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
            else if (x < halfWidth)
                image.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    return image;
}

} // namespace

class TestPictureLoader : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryKind_data();
    void readsEveryKind();
    void unreadableFilesGiveNothing_data();
    void unreadableFilesGiveNothing();
    void decodesAtTheSizeShown();
    void readsTargaByRequestWhateverTheName();
    void turnsTaggedPhotosUpright();
};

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
    QCOMPARE(natural, image.size());
    // Metafiles are drawn at the loader's resolution; raster kinds are 32 x 24.
    if (!name.endsWith(QLatin1String(".wmf")))
        QCOMPARE(image.size(), QSize(32, 24));
    // For 32 by 24 the samples fall at (8, 6), (24, 6), (8, 18) and (24, 18), the middle of each
    // quarter.
    const int w = image.width();
    const int h = image.height();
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
    // An empty name gives the pictures folder itself.
    QTest::newRow("a folder") << fixture("");
    QTest::newRow("empty name") << QString();
}

void TestPictureLoader::unreadableFilesGiveNothing()
{
    QFETCH(QString, path);
    QVERIFY(PictureLoader::load(path).isNull());
    QVERIFY(PictureLoader::loadToFit(path, QSize(64, 48)).isNull());
    QVERIFY(PictureLoader::naturalSize(path).isEmpty());
}

void TestPictureLoader::decodesAtTheSizeShown()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("large.jpg");
    QVERIFY(quarters(QSize(800, 600)).save(path, "JPEG", 95));

    const QImage fitted = PictureLoader::loadToFit(path, QSize(100, 100));
    // 800 by 600 fitted into 100 by 100 keeps its 4:3 shape, giving 100 by 75; (25, 20) and (75,
    // 55) lie in the red and white quarters.
    QCOMPARE(fitted.size(), QSize(100, 75));
    QVERIFY(near(fitted.pixel(25, 20), Qt::red));
    QVERIFY(near(fitted.pixel(75, 55), Qt::white));
    // Never enlarged: a bound above the natural size gives the natural size.
    QCOMPARE(PictureLoader::loadToFit(path, QSize(2000, 2000)).size(), QSize(800, 600));
    QCOMPARE(PictureLoader::naturalSize(path), QSize(800, 600));
}

void TestPictureLoader::readsTargaByRequestWhateverTheName()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("scan.dat");
    QVERIFY(QFile::copy(fixture("packed.tga"), path));

    // The .dat name says nothing of the format; true asks for Targa reading, and with an empty
    // bound the natural 32 by 24 comes back.
    const QImage image = PictureLoader::loadToFit(path, QSize(), true);
    QCOMPARE(image.size(), QSize(32, 24));
    QVERIFY(near(image.pixel(8, 6), Qt::red));
    QCOMPARE(PictureLoader::naturalSize(path, true), QSize(32, 24));
}

void TestPictureLoader::turnsTaggedPhotosUpright()
{
    // Stored 32 x 24, tagged to be turned a quarter clockwise for viewing.
    const QString path = fixture("upright.jpg");
    // Sizes are reported after turning: the stored bottom left, blue, moves to the top left and
    // the stored top left, red, to the top right, as the samples at (6, 8) and (18, 8) check.
    QCOMPARE(PictureLoader::naturalSize(path), QSize(24, 32));
    const QImage image = PictureLoader::load(path);
    QCOMPARE(image.size(), QSize(24, 32));
    QVERIFY(near(image.pixel(6, 8), Qt::blue));
    QVERIFY(near(image.pixel(18, 8), Qt::red));
    // Fitting works from the turned 24 by 32, so a 12 by 16 bound halves it exactly.
    QCOMPARE(PictureLoader::loadToFit(path, QSize(12, 16)).size(), QSize(12, 16));
}

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
