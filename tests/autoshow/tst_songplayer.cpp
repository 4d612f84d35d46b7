#include "support/silentwave.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Songplayer = QStringLiteral(VOSKHORN_PROGRAM_DIR "/Songplayer");

} // namespace

// The program's own song player, run as the automatic show runs it: one
// argument, its end is the end of the song.
class TestSongplayer : public QObject
{
    Q_OBJECT

private slots:
    void playsTheSongToItsEndAndExits();
    void songAfterSongEachEndsWithANormalExit();
    void songItCannotPlayEndsWithOneLineOnStandardError_data();
    void songItCannotPlayEndsWithOneLineOnStandardError();
};

void TestSongplayer::playsTheSongToItsEndAndExits()
{
    QTemporaryDir dir;
    QVERIFY(TestFiles::write(dir.filePath("song one.wav"), SilentWave::bytes(250)));
    QProcess player;
    player.start(Songplayer, {dir.filePath("song one.wav")});
    QVERIFY(player.waitForFinished(20000));
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QCOMPARE(player.exitCode(), 0);
    // Nothing, or on a machine without a sound server the one line saying so.
    const QByteArray message = player.readAllStandardError();
    QVERIFY2(message.isEmpty() || message == "Songplayer: no sound output found; sound plays silent.\n",
             message.constData());
}

// The automatic show plays song after song. Each player quits the moment its
// sound output has closed, while the sound server may still be answering;
// that must never end in a crash.
void TestSongplayer::songAfterSongEachEndsWithANormalExit()
{
    QTemporaryDir dir;
    QVERIFY(TestFiles::write(dir.filePath("song.wav"), SilentWave::bytes(100)));
    for (int song = 1; song <= 15; ++song) {
        QProcess player;
        player.start(Songplayer, {dir.filePath("song.wav")});
        QVERIFY(player.waitForFinished(20000));
        const QString said = QString::fromLocal8Bit(player.readAllStandardError());
        QVERIFY2(player.exitStatus() == QProcess::NormalExit && player.exitCode() == 0,
                 qPrintable(QStringLiteral("song %1: %2").arg(song).arg(said)));
    }
}

void TestSongplayer::songItCannotPlayEndsWithOneLineOnStandardError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << QStringList{"missing.wav"} << QByteArray();
    QTest::newRow("not a sound") << QStringList{"noise.wav"} << QByteArray("just some text, no sound");
    QTest::newRow("a folder") << QStringList{"."} << QByteArray();
    QTest::newRow("no argument") << QStringList{} << QByteArray();
}

void TestSongplayer::songItCannotPlayEndsWithOneLineOnStandardError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    if (!content.isEmpty())
        QVERIFY(TestFiles::write(dir.filePath(arguments.first()), content));
    QProcess player;
    player.setWorkingDirectory(dir.path());
    player.start(Songplayer, arguments);
    QVERIFY(player.waitForFinished(30000));
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QVERIFY(player.exitCode() != 0);
    const QByteArray message = player.readAllStandardError();
    QVERIFY2(message.startsWith("Songplayer: ") && message.count('\n') == 1, message.constData());
}

QTEST_MAIN(TestSongplayer)
#include "tst_songplayer.moc"
