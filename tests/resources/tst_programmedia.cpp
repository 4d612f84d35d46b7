/*
 * Checks the media the build places in the program folder. Each recording named in the breath
 * sounds table, plus the applause, must be a mono 16-bit PCM wave of 2 to 10 seconds. The
 * BreathSounds folder must hold a fixed number of files under a size cap, and the listed pictures
 * and staff photographs must load through PictureLoader. Every path is built from ProgramDir, so
 * the built folder is what gets tested.
 */
#include "aids/breathsoundtable.h"
#include "pictures/pictureloader.h"
#include "waveheader.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
// VOSKHORN_PROGRAM_DIR comes from the build; literal concatenation adds the trailing slash.
const QString ProgramDir = QStringLiteral(VOSKHORN_PROGRAM_DIR "/");
} // namespace

// The media the build makes beside the program: every recording the breath
// sounds board names, the applause, and the pictures.
class TestProgramMedia : public QObject
{
    Q_OBJECT

private slots:
    void soundIsShortPcmWave_data();
    void soundIsShortPcmWave();
    void breathSoundsFolderStaysSmall();
    void pictureLoads_data();
    void pictureLoads();
    void staffPhotographsLoad();
};

void TestProgramMedia::soundIsShortPcmWave_data()
{
    QTest::addColumn<QString>("path");
    for (const BreathSoundEntry &entry : BreathSoundTable()) {
        // Table entries with an empty file name have no recording and get no row.
        if (*entry.fileName)
            QTest::newRow(entry.fileName) << ProgramDir + QStringLiteral("BreathSounds/") + QString::fromLatin1(entry.fileName);
    }
    QTest::newRow("applause") << ProgramDir + QStringLiteral("Clapping.wav");
}

void TestProgramMedia::soundIsShortPcmWave()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    const WaveHeader header = WaveHeader::read(path);
    QVERIFY(header.valid);
    // Format tag 1 is uncompressed PCM.
    QCOMPARE(header.format, 1);
    QCOMPARE(header.channels, 1);
    QCOMPARE(header.bitsPerSample, 16);
    // Length must be 2 to 10 seconds inclusive; the measured length is printed on failure.
    QVERIFY2(header.seconds() >= 2.0 && header.seconds() <= 10.0, qPrintable(QString::number(header.seconds())));
}

void TestProgramMedia::breathSoundsFolderStaysSmall()
{
    qint64 bytes = 0;
    const QDir folder(ProgramDir + QStringLiteral("BreathSounds"));
    const QFileInfoList files = folder.entryInfoList(QDir::Files);
    for (const QFileInfo &file : files)
        bytes += file.size();
    // Exactly 52 files, together under 10 MiB.
    QCOMPARE(files.size(), 52);
    QVERIFY2(bytes < 10 * 1024 * 1024, qPrintable(QString::number(bytes)));
}

void TestProgramMedia::pictureLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("board tile") << ProgramDir + QStringLiteral("BreathSoundsTile.png") << QSize(123, 136);
    QTest::newRow("movie placeholder") << ProgramDir + QStringLiteral("AviMovieFIle.bmp") << QSize(320, 240);
    // This texture sits one level above the program folder.
    QTest::newRow("fire texture") << ProgramDir + QStringLiteral("../fxfire1.bmp") << QSize(256, 256);
}

void TestProgramMedia::pictureLoads()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QCOMPARE(PictureLoader::load(path).size(), size);
}

void TestProgramMedia::staffPhotographsLoad()
{
    const QDir folder(ProgramDir + QStringLiteral("Staff1"));
    const QStringList photos = folder.entryList({QStringLiteral("*.jpg")}, QDir::Files);
    // At least three photographs, and every one found must load.
    QVERIFY(photos.size() >= 3);
    for (const QString &photo : photos)
        QVERIFY2(!PictureLoader::load(folder.filePath(photo)).isNull(), qPrintable(photo));
}

QTEST_MAIN(TestProgramMedia)
#include "tst_programmedia.moc"
