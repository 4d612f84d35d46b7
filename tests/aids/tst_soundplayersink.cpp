#include "aids/soundplayersink.h"

#include <QTest>

// The real player with a recording the build makes: a file plays, and the
// folder alone (the board's two empty buttons) stops it and plays nothing.
class TestSoundPlayerSink : public QObject
{
    Q_OBJECT

private slots:
    void playsFileAndFolderSilencesIt();
};

void TestSoundPlayerSink::playsFileAndFolderSilencesIt()
{
    const QString folder = QStringLiteral(VOSKHORN_PROGRAM_DIR "/BreathSounds/");
    SoundPlayerSink sink;

    sink.play(folder + QStringLiteral("Polyphonic Wheeze.wav"));
    QTRY_VERIFY_WITH_TIMEOUT(sink.player().isPlaying(), 10000);

    sink.play(folder);
    QVERIFY(!sink.player().isPlaying());
    QCOMPARE(sink.player().fileName(), folder);
}

QTEST_MAIN(TestSoundPlayerSink)
#include "tst_soundplayersink.moc"
