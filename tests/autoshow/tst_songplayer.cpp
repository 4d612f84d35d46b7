#include "support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

const QString Songplayer = QStringLiteral(VOSKHORN_PROGRAM_DIR "/Songplayer");

// A quarter of a second of quiet, 8 kHz mono 16-bit.
QByteArray shortWave()
{
    const quint32 dataBytes = 8000 / 4 * 2;
    QByteArray wave;
    const auto add32 = [&wave](quint32 value) { wave += QByteArray(4, 0); qToLittleEndian(value, wave.data() + wave.size() - 4); };
    const auto add16 = [&wave](quint16 value) { wave += QByteArray(2, 0); qToLittleEndian(value, wave.data() + wave.size() - 2); };
    wave += "RIFF";
    add32(36 + dataBytes);
    wave += "WAVEfmt ";
    add32(16);
    add16(1);
    add16(1);
    add32(8000);
    add32(16000);
    add16(2);
    add16(16);
    wave += "data";
    add32(dataBytes);
    wave += QByteArray(int(dataBytes), 0);
    return wave;
}

} // namespace

// The program's own song player, run as the automatic show runs it: one
// argument, its end is the end of the song.
class TestSongplayer : public QObject
{
    Q_OBJECT

private slots:
    void playsTheSongToItsEndAndExits();
    void songItCannotPlayEndsWithOneLineOnStandardError_data();
    void songItCannotPlayEndsWithOneLineOnStandardError();
};

void TestSongplayer::playsTheSongToItsEndAndExits()
{
    QTemporaryDir dir;
    QVERIFY(TestFiles::write(dir.filePath("song one.wav"), shortWave()));
    QProcess player;
    player.start(Songplayer, {dir.filePath("song one.wav")});
    QVERIFY(player.waitForFinished(20000));
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QCOMPARE(player.exitCode(), 0);
    QCOMPARE(player.readAllStandardError(), QByteArray());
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
