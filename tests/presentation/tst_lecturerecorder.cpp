/*
 * Tests the lecture record. The record is a CSV under the records folder with one row per stay of
 * a slide, read back through RecordFiles and LectureRecord. Beside it are events and ink strokes,
 * read through LectureEvents. The tests also cover: preview keeps no record; a write failure is
 * told once and the lecture goes on; the pace measure; and the credits button that asks for the
 * record. RecordedShow joins a test-controlled time of day with a fixture of four gray slides and
 * drives it with short step strings. FileSizeLimit caps the process's file size to act like a full
 * disk.
 */
#include "presentationfixture.h"

#include "presentation/lecturerecorder.h"
#include "presenterview/presenter.h"
#include "presenterview/presenternames.h"
#include "presentation/slidesequence.h"
#include "records/lectureevents.h"
#include "records/lecturerecord.h"
#include "records/recordfiles.h"
#include "show/inkfile.h"
#include "transitions/transitiontiming.h"
#include "slidewindows/creditswindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Files of the process cannot grow past the size while it lives: a write
// beyond it fails, as on a full disk, and leaves the process running.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored first. A write past the limit then fails with an error instead of ending
    // the process. The old handler is kept so it can be restored.
    explicit FileSizeLimit(qint64 bytes)
        : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit drops; the hard limit stays, so the destructor can raise the soft
        // limit again.
        const rlimit limited{rlim_t(bytes), m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the old handler returns, so no write can raise the signal
        // under the default handler.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    void (*m_signal)(int);
    rlimit m_before{};
};

// 36000 seconds into the day is 10:00, the time the record's start is checked against.
constexpr float LectureStart = 36000.0f;

// The time of day the whole process sees, moved on by the test.
struct SteppedTimeOfDay
{
    SteppedTimeOfDay()
    {
        // The source reads now through this, so a SteppedTimeOfDay must stay where it was built
        // while installed.
        TimeOfDay::setSource([this] { return now; });
    }
    // An empty source replaces the lambda, so nothing holds this after it is gone.
    ~SteppedTimeOfDay() { TimeOfDay::setSource({}); }
    float now = LectureStart;
};

const QStringList FourSlides = {"a.png", "b.png", "c.png", "d.png"};

struct RecordedShow
{
    RecordedShow()
    {
        for (const QString &name : FourSlides)
            show.addPicture(name, Qt::gray);
        show.starter.setRecordsFolder(records());
    }

    // The records folder sits inside the fixture's temporary folder.
    QString records() const { return show.folder.filePath("config/Records"); }

    // Steps such as "2n": 2 seconds on, then next ("n"), previous ("p"),
    // leave ("l"), or a jump to slide N taken by the next command ("jN").
    void walk(const QStringList &steps)
    {
        for (const QString &step : steps) {
            // The first lowercase letter splits the step. "1.5l" gives 1.5 seconds and leave;
            // "2j4" gives 2 seconds and a jump to slide 4.
            const qsizetype command = step.indexOf(QRegularExpression("[a-z]"));
            clock.now += step.left(command).toFloat();
            const QChar what = step.at(command);
            if (what == 'n')
                show.presentation->next();
            else if (what == 'p')
                show.presentation->previous();
            else if (what == 'l')
                show.presentation->leave();
            else {
                // jump only sets the target; the next() after it moves there. The row then reads
                // "jump".
                show.presentation->jump(step.mid(command + 1).toInt());
                show.presentation->next();
            }
        }
    }

    std::optional<LectureRecord> record() const
    {
        // Exactly one record file must match the show; none or several yields nullopt, which fails
        // the check.
        const QStringList paths = RecordFiles::ofShow(records(), show.state.ShowDir);
        return paths.size() == 1 ? LectureRecord::read(paths.first()) : std::nullopt;
    }

    // clock is declared before show, so it is built first and destroyed last. Nothing in the show
    // can outlive its time source.
    SteppedTimeOfDay clock;
    PresentationFixture show;
};

QString rowText(const RecordedSlide &slide)
{
    // Indexed by the enum's value, in the order next, back, jump, leave. A row reads like "2 b.png
    // 5.0 1799 back".
    static const char *left[] = {"next", "back", "jump", "leave"};
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(slide.position)
        .arg(slide.name)
        .arg(slide.stayedSeconds, 0, 'f', 1)
        .arg(slide.allotmentSeconds)
        .arg(QLatin1String(left[int(slide.left)]));
}

} // namespace

// The record a slide show keeps: a row per stay of a slide, in order, with
// the allotment the toolbar showed and how the slide was left.
class TestLectureRecorder : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfAWalk_data();
    void rowsOfAWalk();
    void eventsBesideTheRecord();
    void drawingsBesideTheRecord();
    void previewKeepsNoRecord();
    void unwritableFolderIsToldOnceAndTheLectureGoesOn();
    void lastRowsUnwrittenAreToldAsTheLectureGoes();
    void paceCountsSavedAndOverspentSeconds();
    void creditsOfferTheRecord();
};

void TestLectureRecorder::rowsOfAWalk_data()
{
    QTest::addColumn<int>("startAt");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("rows");
    // The hour is shared over the slides after the one on screen.
    QTest::newRow("forward") << 0 << QStringList{"2n", "5n", "1l"}
                             << QStringList{"1 a.png 2.0 1200 next", "2 b.png 5.0 1799 next",
                                            "3 c.png 1.0 3593 leave"};
    // Going back to a.png after 7 s leaves three slides after it: 3593 / 3 = 1197.7, shown as
    // 1197.
    QTest::newRow("back") << 0 << QStringList{"2n", "5p", "1l"}
                          << QStringList{"1 a.png 2.0 1200 next", "2 b.png 5.0 1799 back",
                                         "1 a.png 1.0 1197 leave"};
    // Previous on the first slide does nothing, so a.png's stay runs the full 5 s. b.png then gets
    // 3595 / 2, shown as 1797.
    QTest::newRow("back on the first slide stays") << 0 << QStringList{"2p", "3n", "1l"}
                                                   << QStringList{"1 a.png 5.0 1200 next",
                                                                  "2 b.png 1.0 1797 leave"};
    // d.png is last, so it takes all 3598 seconds left. Back on c.png it gets 3595.
    QTest::newRow("jump") << 0 << QStringList{"2j4", "3p", "1l"}
                          << QStringList{"1 a.png 2.0 1200 jump", "4 d.png 3.0 3598 back",
                                         "3 c.png 1.0 3595 leave"};
    // Next on d.png wraps to a.png, which gets 3595 / 3, shown as 1198.
    QTest::newRow("start at slide 3, wrap") << 3 << QStringList{"2n", "3n", "1l"}
                                            << QStringList{"3 c.png 2.0 3600 next", "4 d.png 3.0 3598 next",
                                                           "1 a.png 1.0 1198 leave"};
    QTest::newRow("leave early") << 0 << QStringList{"1.5l"} << QStringList{"1 a.png 1.5 1200 leave"};
}

void TestLectureRecorder::rowsOfAWalk()
{
    QFETCH(int, startAt);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    RecordedShow recorded;
    if (startAt > 0) {
        // StartAtSlide counts from 1, so 3 starts on c.png.
        recorded.show.state.StartAtPending = 1;
        recorded.show.state.StartAtSlide = std::int16_t(startAt);
    }
    recorded.show.start(FourSlides);
    recorded.walk(steps);

    const std::optional<LectureRecord> record = recorded.record();
    QVERIFY(record);
    QStringList written;
    for (const RecordedSlide &slide : record->slides)
        written << rowText(slide);
    QCOMPARE(written, rows);
    QCOMPARE(record->showName, QDir(recorded.show.folder.path()).dirName());
    // The clock began at LectureStart, which is 10:00.
    QCOMPARE(record->began.time(), QTime(10, 0));
    // The file keeps the times of day to the second.
    QCOMPARE(record->slides.first().came, record->began);
    // The span from began to ended equals the sum of the stays.
    QCOMPARE(record->began.secsTo(record->ended), int(record->totalSeconds()));
    // Nothing is written into the show folder; the record goes to the records folder.
    QVERIFY(QDir(recorded.show.folder.path()).entryList({"*.csv"}).isEmpty());
    QVERIFY(recorded.show.dialogs.shown.isEmpty());
}

// What the audience saw between the slide changes is kept beside the
// record, timed from the lecture's start: the transitions the pictures
// came with, a clip, covers, the overview over the slides.
void TestLectureRecorder::eventsBesideTheRecord()
{
    RecordedShow recorded;
    // Only b.png, slide 2, gets an attachment file. The request for slide 3 finds none and logs
    // nothing.
    recorded.show.writeFile(recorded.show.state.ShowDir + AttachmentName("b.png", 2), "RIFF");
    recorded.show.start(FourSlides);
    Presentation &presentation = *recorded.show.presentation;
    recorded.walk({"2n"});
    recorded.clock.now += 1.0f;
    presentation.requestAttachment(2);
    presentation.requestAttachment(3);
    recorded.clock.now += 0.5f;
    presentation.toggleCover(Qt::black);
    recorded.clock.now += 0.25f;
    presentation.toggleCover(Qt::white);
    // A second toggle of the same colour uncovers. It is logged at the same 3750 ms with an empty
    // value.
    presentation.toggleCover(Qt::white);
    recorded.clock.now += 1.0f;
    presentation.toggleOverview();
    recorded.clock.now += 2.0f;
    presentation.toggleOverview();
    recorded.walk({"1l"});

    const QStringList paths = RecordFiles::ofShow(recorded.records(), recorded.show.state.ShowDir);
    QCOMPARE(paths.size(), 1);
    QStringList written;
    QStringList transitions;
    for (const LectureEvent &event : LectureEvents::readBeside(paths.first())) {
        // A row holds the kind as a number, the milliseconds since the lecture began and the slide
        // counted from 1.
        const QString row = QStringLiteral("%1 %2 %3").arg(int(event.kind)).arg(event.atMs).arg(event.slide);
        if (event.kind == LectureEvent::Kind::Transition) {
            // Each logged transition lasts at least kShortestMs.
            QVERIFY(event.lengthMs >= TransitionTiming::kShortestMs);
            transitions << row + QStringLiteral(" ") + event.value;
        } else {
            // Only the file name is compared, so the folder in the attachment's path does not
            // matter.
            written << row + QStringLiteral(" ") + QFileInfo(event.value).fileName();
        }
    }
    QStringList drawn;
    // Slide 1 comes at 0 ms and slide 2 at 2000 ms. A transition is expected only where its effect
    // has a nonzero duration. effectForSlide takes the index from 0.
    for (const auto &[slide, at] : {std::pair{1, 0}, std::pair{2, 2000}}) {
        const int effect = presentation.sequence().effects().effectForSlide(slide - 1);
        if (TransitionTiming::durationMs(effect, EffectList::speedFor(effect)) > 0)
            drawn << QStringLiteral("0 %1 %2 %3").arg(at).arg(slide).arg(effect);
    }
    // At least one slide must carry a transition, or the comparison would prove nothing.
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(transitions, drawn);
    const QStringList expected = {"3 3000 2 " + AttachmentName("b.png", 2), "4 3500 2 black", "4 3750 2 white",
                                  "4 3750 2 ", "5 4750 2 open", "5 6750 2 "};
    QCOMPARE(written, expected);
    QVERIFY(recorded.show.dialogs.shown.isEmpty());
}

// The pen's strokes are kept with their times, what is taken back or
// cleared, the blank pages put in, and the drawings earlier lectures left
// as their slides come, the first slide's too.
void TestLectureRecorder::drawingsBesideTheRecord()
{
    RecordedShow recorded;
    // One short blue stroke, written as the earlier drawing of a.png and c.png.
    const InkStroke kept{Qt::blue, 0.01, 1234, QPolygonF{{0.5, 0.5}, {0.6, 0.5}}};
    for (const char *slide : {"a.png", "c.png"})
        QVERIFY(InkFile::write(InkFile::pathFor(recorded.show.state.ShowDir + slide), {kept}));
    recorded.show.start(FourSlides);
    Presentation &presentation = *recorded.show.presentation;
    SlideInk &ink = presentation.ink();
    recorded.walk({"2n"});
    // Sets the clock, begins a stroke on b.png (index 1), then extends it forSeconds later. The
    // event's length is forSeconds in milliseconds: 0.5 gives 500.
    const auto draw = [&](float seconds, float forSeconds) {
        recorded.clock.now = LectureStart + seconds;
        ink.beginStroke(1, {0.1, 0.1});
        recorded.clock.now += forSeconds;
        ink.extendStroke({0.2, 0.3});
        ink.endStroke();
    };
    draw(2.5f, 0.5f);
    recorded.clock.now = LectureStart + 3.5f;
    presentation.undoInk();
    draw(4.0f, 0.25f);
    recorded.clock.now = LectureStart + 4.5f;
    presentation.clearInk();
    recorded.clock.now = LectureStart + 5.0f;
    // The page goes after b.png at position 3. The next step, at 6 s, reaches c.png, now position
    // 4, and its earlier drawing is logged there.
    presentation.addBlankPage();
    recorded.walk({"1n", "1l"});

    const QStringList paths = RecordFiles::ofShow(recorded.records(), recorded.show.state.ShowDir);
    QCOMPARE(paths.size(), 1);
    QStringList written;
    for (const LectureEvent &event : LectureEvents::readBeside(paths.first())) {
        if (event.kind == LectureEvent::Kind::Transition)
            continue;
        const QString row =
            QStringLiteral("%1 %2 %3 %4").arg(int(event.kind)).arg(event.atMs).arg(event.slide).arg(event.lengthMs);
        // A value that parses as a stroke is shown by its point count; any other value is shown as
        // written.
        const std::optional<InkStroke> stroke = InkFile::strokeFrom(event.value.toUtf8());
        written << (stroke ? row + QStringLiteral(" %1 points").arg(stroke->points.size()) : row + " " + event.value);
    }
    const QStringList expected = {"7 0 1 0 2 points",
                                  "6 2500 2 500 2 points",
                                  "8 3500 2 0 ",
                                  "6 4000 2 250 2 points",
                                  "9 4500 2 0 ",
                                  "10 5000 3 0 Blank page 1.png",
                                  "7 6000 4 0 2 points"};
    QCOMPARE(written, expected);
    // Only the question whether to keep the blank page.
    QCOMPARE(recorded.show.dialogs.shown.size(), 1);
    QCOMPARE(recorded.show.dialogs.shown.first().title, "Blank Pages");
}

void TestLectureRecorder::previewKeepsNoRecord()
{
    RecordedShow recorded;
    recorded.show.state.PreviewMode = 1;
    recorded.show.start(FourSlides);
    recorded.walk({"2n", "1l"});
    // The records folder is not even created in preview.
    QVERIFY(!QDir(recorded.records()).exists());
}

void TestLectureRecorder::unwritableFolderIsToldOnceAndTheLectureGoesOn()
{
    RecordedShow recorded;
    // A plain file named config means config/Records cannot be made as a folder.
    QFile blocker(recorded.show.folder.filePath("config"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    recorded.show.start(FourSlides);
    QSignalSpy left(recorded.show.presentation, &Presentation::left);
    // The warning may come after start returns, hence QTRY.
    QTRY_COMPARE(recorded.show.dialogs.shown.size(), 1);
    recorded.walk({"2n", "2n", "2p"});
    // Steps still work after the failure: next, next, previous ends on index 1.
    QCOMPARE(recorded.show.state.CurrentSlide, 1);
    recorded.walk({"1l"});
    QCOMPARE(left.size(), 1);
    // Lets any queued second warning arrive before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(recorded.show.dialogs.shown.size(), 1);
    const ScriptedDialogService::Shown &told = recorded.show.dialogs.shown.first();
    QCOMPARE(told.title, "Lecture Record");
    QCOMPARE(told.icon, DialogService::Icon::Warning);
    // The warning names the path that failed.
    QVERIFY(told.text.contains("config"));
}

// The disk fills just as the lecture is left: the message comes while the
// lecture's windows are being deleted, and neither goes with them nor
// reaches back into them.
void TestLectureRecorder::lastRowsUnwrittenAreToldAsTheLectureGoes()
{
    RecordedShow recorded;
    recorded.show.start(FourSlides);
    recorded.walk({"2n", "3n"});
    const QFileInfo file(recorded.show.starter.recorder()->recordPath());
    QVERIFY(file.size() > 0);
    {
        // The cap equals the file's current size, so the row for c.png cannot be appended.
        FileSizeLimit full(file.size());
        recorded.walk({"1l"});
    }
    // Nothing is shown inside leave itself; the message arrives later from the event loop.
    QVERIFY(recorded.show.dialogs.shown.isEmpty());
    QTRY_COMPARE(recorded.show.dialogs.shown.size(), 1);
    const ScriptedDialogService::Shown &told = recorded.show.dialogs.shown.first();
    QCOMPARE(told.title, "Lecture Record");
    QVERIFY(!told.parentDeletedWhileShown);
    // By then the presentation is gone and the credits window is up.
    QVERIFY(!recorded.show.presentation);
    QVERIFY(recorded.show.starter.credits());

    // The rows written before the disk filled are kept.
    const std::optional<LectureRecord> record = LectureRecord::read(file.filePath());
    QVERIFY(record);
    QStringList written;
    for (const RecordedSlide &slide : record->slides)
        written << rowText(slide);
    QCOMPARE(written, QStringList({"1 a.png 2.0 1200 next", "2 b.png 3.0 1799 next"}));
}

void TestLectureRecorder::paceCountsSavedAndOverspentSeconds()
{
    RecordedShow recorded;
    recorded.show.start(FourSlides);
    LectureRecorder *recorder = recorded.show.starter.recorder();
    QCOMPARE(recorder->pace(), 0.0);
    // a.png was allotted 1200 and left after 200, which saves 1000.
    recorded.walk({"200n"});
    QCOMPARE(recorder->pace(), 1000.0);
    // b has 3400 / 2 = 1700 s; staying within them saves nothing yet.
    recorded.clock.now += 1000;
    QCOMPARE(recorder->pace(), 1000.0);
    recorded.clock.now += 1000;
    // 2000 s on b.png is 300 past its 1700, so the saving drops to 700.
    QCOMPARE(recorder->pace(), 700.0);
    recorded.walk({"0n"});
    // Leaving at once saves nothing more: b.png's 1700 are already spent.
    QCOMPARE(recorder->pace(), 700.0);

    // The presenter view shows it, green ahead and red behind.
    Presenter presenter(*recorded.show.presentation, recorded.show.state);
    presenter.showPaceOf(recorder);
    auto *pace = presenter.findChild<QLabel *>(PresenterNames::Pace);
    QCOMPARE(pace->text(), "700 s ahead");
    QVERIFY(pace->styleSheet().contains("#40d040"));
    // On c.png 3600 - 2200 = 1400 are left, all of them its allotment. A 2200 s stay overspends by
    // 800, and 700 - 800 gives 100 behind.
    recorded.clock.now += 2200;
    // The label updates on a tick, not when the clock moves.
    emit recorded.show.presentation->ticked();
    QCOMPARE(pace->text(), "100 s behind");
    QVERIFY(pace->styleSheet().contains("#ff4040"));
}

void TestLectureRecorder::creditsOfferTheRecord()
{
    RecordedShow recorded;
    recorded.show.start(FourSlides);
    QSignalSpy asked(&recorded.show.starter, &PresentationStarter::lectureRecordRequested);
    recorded.walk({"3l"});
    QVERIFY(recorded.show.starter.credits());
    // The credits window carries a button named lectureRecord; a click emits
    // lectureRecordRequested.
    auto *button = recorded.show.starter.credits()->findChild<QPushButton *>("lectureRecord");
    QVERIFY(button);
    button->click();
    QCOMPARE(asked.size(), 1);
}

QTEST_MAIN(TestLectureRecorder)
#include "tst_lecturerecorder.moc"
