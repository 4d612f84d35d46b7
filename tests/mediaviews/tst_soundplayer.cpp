/*
 * Tests that SoundPlayer plays a clip to its end, replays it from its own finished signal, stops
 * without reporting a finish, lets a new clip or file name replace the playing one, and reports a
 * bad file once before playing the next clip. Each test makes its own player and watches its
 * playingFinished and playbackFailed signals with spies, setting the file name before giving the
 * play command.
 */
#include "mediaviews/soundplayer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The media folder comes from the build as a string literal, so the slash is joined at compile
// time.
const QString mediaDir = QStringLiteral(MEDIAVIEWS_MEDIA_DIR "/");
// Milliseconds; each wait may take up to 30 s before the test fails.
constexpr int endTimeout = 30000;
}

class TestSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void playReachesItsEnd();
    void playAgainReplays();
    void stopCommandsStop_data();
    void stopCommandsStop();
    void newClipReplacesThePlayingOne();
    void newFileNameAloneStopsTheOldClip();
    void badFilesPlayNothing_data();
    void badFilesPlayNothing();
};

void TestSoundPlayer::playReachesItsEnd()
{
    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::playingFinished);
    // Both values go through the property system, not the typed setters; the test expects play
    // command 5 given this way to play the clip to its end.
    player.setProperty("FileName", mediaDir + "short.wav");
    player.setProperty("PlayCommand", 5);
    // A short clip can end before the poll first sees it playing, so either state counts as
    // started.
    QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying() || finished.count() > 0, endTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, endTimeout);
    QVERIFY(!player.isPlaying());
}

// Hosts replay a clip straight from the finished event; each replay must
// reach its end again rather than hang on the source that just ended.
void TestSoundPlayer::playAgainReplays()
{
    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::playingFinished);
    // The spy was connected first, so it has already counted the current finish when this slot
    // runs: after finishes 1, 2 and 3 the clip is replayed, after the fourth it is not, giving
    // exactly four.
    connect(&player, &SoundPlayer::playingFinished, &player, [&] {
        if (finished.count() < 4)
            player.setPlayCommand(SoundPlayer::Play);
    });
    player.setFileName(mediaDir + "short.wav");
    player.setPlayCommand(SoundPlayer::Play);
    // Four plays in a row, so four times the single-play timeout.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 4, 4 * endTimeout);
}

void TestSoundPlayer::stopCommandsStop_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("1") << 1;
    QTest::newRow("11") << 11;
}

void TestSoundPlayer::stopCommandsStop()
{
    QFETCH(int, command);
    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::playingFinished);
    player.setFileName(mediaDir + "long.wav");
    player.setPlayCommand(SoundPlayer::Play);
    QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), endTimeout);
    // The check comes straight after the command, so stopping must take effect at once, and the
    // player must keep the number it was given.
    player.setPlayCommand(command);
    QVERIFY(!player.isPlaying());
    QCOMPARE(player.playCommand(), command);
    // Stopping must not count as reaching the end.
    QCOMPARE(finished.count(), 0);
}

// The long clip lasts 20 s: a finish within the timeout can only be the
// short clip's.
void TestSoundPlayer::newClipReplacesThePlayingOne()
{
    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::playingFinished);
    player.setFileName(mediaDir + "long.wav");
    player.setPlayCommand(SoundPlayer::Play);
    QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), endTimeout);
    player.setFileName(mediaDir + "short.wav");
    player.setPlayCommand(SoundPlayer::Play);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, endTimeout);
    QVERIFY(!player.isPlaying());
}

void TestSoundPlayer::newFileNameAloneStopsTheOldClip()
{
    SoundPlayer player;
    player.setFileName(mediaDir + "long.wav");
    player.setPlayCommand(SoundPlayer::Play);
    QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), endTimeout);
    player.setFileName(mediaDir + "short.wav");
    // Changing the file name with no new play command must stop the old clip at once.
    QVERIFY(!player.isPlaying());
}

void TestSoundPlayer::badFilesPlayNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << "missing.wav" << QByteArray();
    QTest::newRow("not a sound") << "noise.wav" << QByteArray("RIFF this is not a wave file at all");
    QTest::newRow("empty name") << "" << QByteArray();
}

// A bad clip plays nothing and the player stays usable for the next one.
void TestSoundPlayer::badFilesPlayNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    // An empty name gives an empty path, not the temporary folder's own path.
    const QString path = name.isEmpty() ? QString() : folder.filePath(name);
    // The missing row has no content, so no file is written and its path points at nothing.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    SoundPlayer player;
    QSignalSpy failed(&player, &SoundPlayer::playbackFailed);
    QSignalSpy finished(&player, &SoundPlayer::playingFinished);
    player.setFileName(path);
    player.setPlayCommand(SoundPlayer::Play);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, endTimeout);
    QVERIFY(!player.isPlaying());

    player.setFileName(mediaDir + "short.wav");
    player.setPlayCommand(SoundPlayer::Play);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, endTimeout);
    // The good clip must not raise a second failure.
    QCOMPARE(failed.count(), 1);
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
