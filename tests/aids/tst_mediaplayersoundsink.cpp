#include "aids/mediaplayersoundsink.h"

#include <QTest>

// The real player with a recording the build makes: a file plays, and a
// folder in its place stops what was playing without an error.
class TestMediaPlayerSoundSink : public QObject
{
    Q_OBJECT

private slots:
    void playsFileAndFolderSilencesIt();
};

void TestMediaPlayerSoundSink::playsFileAndFolderSilencesIt()
{
    const QString folder = QStringLiteral(VOSKHORN_PROGRAM_DIR "/BreathSounds/");
    MediaPlayerSoundSink sink;

    sink.play(folder + QStringLiteral("Polyphonic Wheeze.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(sink.player().playbackState(), QMediaPlayer::PlayingState, 10000);
    QCOMPARE(sink.player().error(), QMediaPlayer::NoError);

    sink.play(folder);
    QCOMPARE(sink.player().playbackState(), QMediaPlayer::StoppedState);
    QVERIFY(sink.player().source().isEmpty());
    QCOMPARE(sink.player().error(), QMediaPlayer::NoError);
}

QTEST_MAIN(TestMediaPlayerSoundSink)
#include "tst_mediaplayersoundsink.moc"
