/*
 * Tests voice recording during a lecture. RecordingOnlyEngine stands in for the media engine and
 * can do nothing but record. It keeps the path, input and listener it was given and can fail each
 * recording with a set message. VoicedShow builds three gray slides and starts the lecture with
 * voice recording on or off, optionally in preview. The tests check four things: the recording
 * sits beside the record and ends with the lecture; M pauses and resumes it; nothing is recorded
 * unless chosen or in preview; a failing microphone is told once while the lecture goes on.
 */
#include "presentationfixture.h"

#include "media/audiooutput.h"
#include "media/hardwaredecoding.h"
#include "media/mediaengine.h"
#include "media/playbackrun.h"
#include "media/voicerecording.h"
#include "media/voicerecordinglistener.h"
#include "presentation/lecturerecorder.h"
#include "presentation/lecturevoice.h"
#include "widgets/voicemark.h"

#include <QTest>

namespace {

const QStringList ThreeSlides = {"a.png", "b.png", "c.png"};

// An engine that only records what it was asked to record, and fails each
// recording with `problem` when one is set, as a missing microphone does.
class RecordingOnlyEngine : public MediaEngine
{
public:
    class Recording : public VoiceRecording
    {
    public:
        explicit Recording(RecordingOnlyEngine &engine)
            : m_engine(engine)
        {
            // running is true exactly while a Recording object exists, so the tests can see when
            // the presentation drops it.
            m_engine.running = true;
        }
        ~Recording() override { m_engine.running = false; }
        void setPaused(bool paused) override { m_engine.paused = paused; }

    private:
        RecordingOnlyEngine &m_engine;
    };

    // Playback and outputs are not needed here and return nothing.
    std::unique_ptr<PlaybackRun> playback(const QString &, MediaSource::Streams, const MediaOutputs &,
                                          PlaybackListener &, StopFlag &) override
    {
        return nullptr;
    }
    void watchSystemOutput() override {}
    std::unique_ptr<AudioOutput> systemOutput() override { return nullptr; }
    std::unique_ptr<HardwareDecoding> systemHardwareDecoding() override { return nullptr; }
    QList<VoiceInput> voiceInputs() override { return {}; }
    std::unique_ptr<VoiceRecording> recordVoice(const QString &path, const QByteArray &inputId,
                                                VoiceRecordingListener &voiceListener) override
    {
        paths << path;
        input = inputId;
        listener = &voiceListener;
        // The failure is reported through the listener during the call, yet a recording object is
        // still returned.
        if (!problem.isEmpty())
            voiceListener.voiceFailed(problem);
        return std::make_unique<Recording>(*this);
    }

    QString problem;
    QStringList paths;
    QByteArray input;
    VoiceRecordingListener *listener = nullptr;
    bool running = false;
    bool paused = false;
};

struct VoicedShow
{
    VoicedShow()
    {
        for (const QString &name : ThreeSlides)
            show.addPicture(name, Qt::gray);
        show.starter.setRecordsFolder(show.folder.filePath("Records"));
    }

    void start(bool recordVoice, bool preview = false)
    {
        show.state.PreviewMode = preview ? 1 : 0;
        // The input id is passed through unchanged, so the test can see it reached the engine.
        show.starter.setVoiceRecording(recordVoice, "usb-microphone", &engine);
        show.start(ThreeSlides);
    }

    // The key goes straight to the presentation with its text; lowercase and uppercase M are both
    // tried.
    void key(int key, const QString &text) { show.presentation->takeKey(key, text); }

    // engine is declared before show, so it outlives any recording the show holds.
    RecordingOnlyEngine engine;
    PresentationFixture show;
};

} // namespace

class TestLectureVoice : public QObject
{
    Q_OBJECT

private slots:
    void recordsBesideTheRecordUntilTheLectureEnds();
    void keyPausesAndResumes();
    void nothingIsRecordedUnlessChosen_data();
    void nothingIsRecordedUnlessChosen();
    void aFailingMicrophoneIsToldOnceAndTheLectureGoesOn();
};

void TestLectureVoice::recordsBesideTheRecordUntilTheLectureEnds()
{
    VoicedShow voiced;
    voiced.start(true);
    const QString record = voiced.show.starter.recorder()->recordPath();
    QVERIFY(record.endsWith(".csv"));
    // The recording's path is the record's path with ".csv" (4 characters) replaced by ".opus".
    QCOMPARE(voiced.engine.paths, QStringList{record.chopped(4) + ".opus"});
    QCOMPARE(voiced.engine.input, QByteArray("usb-microphone"));
    QVERIFY(voiced.engine.running);

    // Without a presenter view the mark stands on the slides' screen and
    // shows the input level the recording tells.
    VoiceMark *mark = voiced.show.starter.voice()->slideScreenMark();
    QVERIFY(mark);
    QVERIFY(mark->isVisible());
    voiced.engine.listener->voiceLevel(0.5f, 3.0);
    // QTRY, because the level can reach the mark after the call returns.
    QTRY_COMPARE(mark->level(), 0.5f);

    voiced.show.presentation->next();
    QVERIFY(voiced.engine.running);
    voiced.show.presentation->leave();
    QVERIFY(!voiced.engine.running);
    // Moving to the next slide starts no second recording.
    QCOMPARE(voiced.engine.paths.size(), 1);
    QVERIFY(voiced.show.dialogs.shown.isEmpty());
}

void TestLectureVoice::keyPausesAndResumes()
{
    VoicedShow voiced;
    voiced.start(true);
    VoiceMark *mark = voiced.show.starter.voice()->slideScreenMark();
    voiced.key(Qt::Key_M, "m");
    QVERIFY(voiced.engine.paused);
    QVERIFY(mark->isPaused());
    QCOMPARE(voiced.show.state.CurrentSlide, 0);
    voiced.key(Qt::Key_M, "M");
    QVERIFY(!voiced.engine.paused);
    QVERIFY(!mark->isPaused());
    QVERIFY(voiced.engine.running);
}

void TestLectureVoice::nothingIsRecordedUnlessChosen_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("preview");
    QTest::newRow("not chosen") << false << false;
    // Chosen but in preview still records nothing.
    QTest::newRow("preview") << true << true;
}

void TestLectureVoice::nothingIsRecordedUnlessChosen()
{
    QFETCH(bool, chosen);
    QFETCH(bool, preview);
    VoicedShow voiced;
    voiced.start(chosen, preview);
    voiced.show.presentation->next();
    voiced.key(Qt::Key_M, "m");
    QVERIFY(voiced.engine.paths.isEmpty());
    QVERIFY(!voiced.show.starter.voice());
}

void TestLectureVoice::aFailingMicrophoneIsToldOnceAndTheLectureGoesOn()
{
    VoicedShow voiced;
    voiced.engine.problem = "No microphone is connected.";
    voiced.start(true);
    QTRY_COMPARE(voiced.show.dialogs.shown.size(), 1);
    // After the failure the recording is dropped and its mark hidden.
    QVERIFY(!voiced.engine.running);
    QVERIFY(!voiced.show.starter.voice()->slideScreenMark()->isVisible());
    voiced.show.presentation->next();
    voiced.key(Qt::Key_M, "m");
    voiced.show.presentation->next();
    QCOMPARE(voiced.show.state.CurrentSlide, 2);
    voiced.show.presentation->leave();
    QCoreApplication::processEvents();
    // Leaving adds no second message.
    QCOMPARE(voiced.show.dialogs.shown.size(), 1);
    const ScriptedDialogService::Shown &told = voiced.show.dialogs.shown.first();
    QCOMPARE(told.title, "Voice Recording");
    QCOMPARE(told.icon, DialogService::Icon::Warning);
    QVERIFY(told.text.contains("No microphone is connected."));
    QVERIFY(told.text.contains("The lecture goes on"));
}

QTEST_MAIN(TestLectureVoice)
#include "tst_lecturevoice.moc"
