/*
 * Tests the automatic show, first its effect-number pool and list queue on their own, then an
 * AutoShowWindow built over a temporary show folder of list files (Full, Video, Image, Songs) and,
 * at the end, the same folder opened through the shell. Each test gets a fresh folder and a reset
 * recording launcher in init, and cleanup destroys the window. makeWindow must run before view()
 * or endMovieAndWaitFor, which both read m_window. The cycle advances from a movie place only when
 * endMovieAndWaitFor emits playingFinished on the movie view that place shows.
 */
#include "autoshow/autoshowwindow.h"
#include "autoshow/effectpool.h"
#include "autoshow/listqueue.h"
#include "editor/moose.h"
#include "editor/moosenames.h"
#include "mediaviews/videoview.h"
#include "pictures/decodeservice.h"
#include "pictures/imageview.h"
#include "platform/defaulthandler.h"
#include "platform/qtprocesslauncher.h"
#include "platform/twips.h"
#include "shell/mainwindow.h"
#include "shell/mainwindownames.h"
#include "shell/shellcontroller.h"
#include "state/sharedstate.h"
#include "support/instanttransitionclock.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"
#include "support/testfiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Passed to every window as its own song player; tests compare the launched program against it to
// tell whether the lecturer's player in the home folder was chosen.
const QString OwnPlayer = QStringLiteral("/opt/voskhorn/Songplayer");
// FXImage5 is the full picture and the other four are the quarter pictures; visibleViews walks
// both lists.
const QStringList ImageViews{"FXImage5", "FXImage1", "FXImage2", "FXImage3", "FXImage4"};
const QStringList VideoViews{"FXVid1", "FXVid2", "FXVid3", "FXVid4"};

// Gives each entry a CR LF ending in the local 8-bit encoding, so an empty entry makes an empty
// line: {"a.png", "", "b.png"} gives "a.png\r\n\r\nb.png\r\n".
QByteArray lines(const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toLocal8Bit() + "\r\n";
    return bytes;
}

// Reports that no handler was found for any address, so nothing is opened outside the test.
class NoBrowser : public DefaultHandler
{
public:
    Outcome open(const QString &) override { return Outcome::NoneFound; }
};

// The program's shell with scripted dialogs and no browser.
struct RunningShell
{
    // The members are built in declaration order, so state, dialogs and browsers exist before
    // shell receives references to them; declaring shell first would hand it members not yet
    // constructed.
    explicit RunningShell(ProcessLauncher &launcher)
        : shell(state, dialogs, launcher, browsers)
    {
    }
    SharedState state;
    ScriptedDialogService dialogs;
    NoBrowser browsers;
    ShellController shell;
};

// Which views stand on screen, by name, sorted.
QStringList visibleViews(const QWidget &window)
{
    QStringList names;
    for (const QString &name : ImageViews + VideoViews) {
        // isHidden looks only at the view itself, so the result does not depend on whether the
        // window is shown.
        if (!window.findChild<QWidget *>(name)->isHidden())
            names << name;
    }
    // Sorting makes the list independent of the order of the name lists, which is why the expected
    // pairs read {"FXImage4", "FXVid1"}.
    names.sort();
    return names;
}

} // namespace

// The automatic show driven through its views' events: the movies' ends
// are raised by the test, pictures that settle move on by themselves, and
// the song player is a recording launcher or a small script.
class TestAutoShow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void effectPoolRefillsBelowTwoEntries_data();
    void effectPoolRefillsBelowTwoEntries();
    void listQueueReadsItsFileAgainWhenEmpty();

    void loadShowsTheFirstFullPictureAndStartsTheFirstSong();
    void firstPairTakesTheNextTwoEffectNumbers();
    void cycleGoesRoundTheQuartersAndLoops();
    void pictureViewsShareTheWindowsDecoder();
    void showWithoutSongsStartsNoSongPlayer_data();
    void showWithoutSongsStartsNoSongPlayer();
    void lecturersSongPlayerIsUsedOnlyWhenItCanRun_data();
    void lecturersSongPlayerIsUsedOnlyWhenItCanRun();
    void nextSongStartsWhenTheRealPlayerProcessEnds();
    void failingSongPlayerIsRetriedNoFasterThanTheInterval();
    void brokenMovieHoldsItsPairForFiveSeconds();
    void leavingEndsThePlayerAndBringsTheMainWindowBack_data();
    void leavingEndsThePlayerAndBringsTheMainWindowBack();
    void leftShowEditedAndExitedKeepsItsFolder();

private:
    // The trailing slash lets file names be appended directly.
    QString showDir() const { return m_dir->path() + QLatin1Char('/'); }
    void writeList(const QString &name, const QStringList &entries);
    void writeStandardLists();
    // An empty homeDir leaves the window without a lecturer's player to look for; the tests that
    // give one pass a path ending in '/'.
    AutoShowWindow &makeWindow(ProcessLauncher &launcher, const QString &homeDir = QString());
    // Needs m_window, so makeWindow must run first.
    template<typename View> View *view(const QString &name) const
    {
        return m_window->findChild<View *>(name);
    }
    // Raises the end of the movie on screen and waits for the next place.
    void endMovieAndWaitFor(int nextPlace);
    // The show folder marked automatic and opened from the main window.
    std::unique_ptr<RunningShell> openAutomaticShow();

    // Held by pointer so init can replace it with a fresh folder for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingProcessLauncher m_launcher;
    // Handed to each window by pointer; it is declared before m_window, so it is destroyed after
    // the window that uses it.
    InstantTransitionClock m_transitions;
    std::unique_ptr<AutoShowWindow> m_window;
};

void TestAutoShow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Clears the starts recorded by the previous test and restores its default behaviour.
    m_launcher = RecordingProcessLauncher();
}

void TestAutoShow::cleanup()
{
    // Destroys the window before the next init replaces the folder it reads.
    m_window.reset();
}

void TestAutoShow::writeList(const QString &name, const QStringList &entries)
{
    QVERIFY(TestFiles::write(showDir() + name, lines(entries)));
}

void TestAutoShow::writeStandardLists()
{
    // Two full pictures, four movies, four pictures and two songs; none of the media files is
    // written, so every movie is missing.
    writeList("Full", {"full1.png", "full2.png"});
    writeList("Video", {"m1.avi", "m2.avi", "m3.avi", "m4.avi"});
    writeList("Image", {"p1.png", "p2.png", "p3.png", "p4.png"});
    writeList("Songs", {"s1.wav", "s2.wav"});
}

// Missing movies hold their pairs long enough for the test to raise the
// ends itself; the full picture moves on as soon as it has settled.
AutoShowWindow &TestAutoShow::makeWindow(ProcessLauncher &launcher, const QString &homeDir)
{
    m_window = std::make_unique<AutoShowWindow>(showDir(), homeDir, launcher, OwnPlayer);
    AutoShowWindow::Pacing pacing;
    pacing.fullPictureDwellMs = 0;
    pacing.brokenMovieHoldMs = 60000;
    pacing.movieDepartureMs = 0;
    m_window->setPacing(pacing);
    // Sets the clock the window's transitions run on.
    m_window->setTransitionClock(&m_transitions);
    return *m_window;
}

std::unique_ptr<RunningShell> TestAutoShow::openAutomaticShow()
{
    // QVERIFY cannot be used in a function that returns a value, so a failure is recorded with
    // qFail and the function goes on.
    if (!TestFiles::write(showDir() + "show.shw", "AutoShow\r\n"))
        QTest::qFail("could not write the show list", __FILE__, __LINE__);
    // The shell uses the fixture's recording launcher, so the song player it starts shows up in
    // m_launcher.started.
    auto program = std::make_unique<RunningShell>(m_launcher);
    program->shell.showMainWindow();
    program->shell.openShowFile(showDir() + "show.shw");
    return program;
}

void TestAutoShow::endMovieAndWaitFor(int nextPlace)
{
    // Place 0 shows only the full picture and has no movie; places 1 to 4 show FXVid1, FXVid2,
    // FXVid4 and FXVid3, the order the cycle test expects.
    static const QStringList movieAtPlace{QString(), "FXVid1", "FXVid2", "FXVid4", "FXVid3"};
    emit view<VideoView>(movieAtPlace[m_window->place()])->playingFinished();
    QTRY_COMPARE(m_window->place(), nextPlace);
}

void TestAutoShow::effectPoolRefillsBelowTwoEntries_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("afterCheck");
    QTest::newRow("none left: a full pool") << 0 << 100;
    // One entry kept, and the refill appends a full 100 behind it: 1 + 100 = 101.
    QTest::newRow("one left: 100 more behind it") << 1 << 101;
    QTest::newRow("two left: no refill") << 2 << 2;
    // Only 108 numbers are allowed: a fill never draws for ever.
    QTest::newRow("a fill beside many: what is left") << 20 << 108;
}

void TestAutoShow::effectPoolRefillsBelowTwoEntries()
{
    QFETCH(int, left);
    QFETCH(int, afterCheck);
    EffectPool pool;
    pool.FillEffectPool();
    while (pool.entries().size() > left)
        pool.takeHead();
    const QList<int> leftOver = pool.entries();
    // With 20 left, refillCheck would change nothing, so a fill is called directly; it can only
    // add the 88 allowed numbers not already present, giving 108.
    if (left == 20)
        pool.FillEffectPool();
    else
        pool.refillCheck();

    const QList<int> &entries = pool.entries();
    QCOMPARE(entries.size(), afterCheck);
    // The kept entries stay at the head in their order, and new numbers only go behind them.
    QCOMPARE(entries.mid(0, leftOver.size()), leftOver);
    // A set of the entries as large as the list means that no number appears twice.
    QCOMPARE(QSet<int>(entries.begin(), entries.end()).size(), entries.size());
    for (int number : entries) {
        QVERIFY2(number >= 0 && number <= 112 && !EffectPool::isForbidden(number),
                 qPrintable(QString::number(number)));
    }
}

void TestAutoShow::listQueueReadsItsFileAgainWhenEmpty()
{
    writeList("Image", {"a.png", "", "b.png"});
    ListQueue queue(showDir() + "Image");
    queue.load();
    QCOMPARE(queue.takeHead(), "a.png");
    // The blank line comes out as an empty string; it is not passed over.
    QCOMPARE(queue.takeHead(), QString());
    // Lists written by hand here end their lines with a line feed alone.
    QVERIFY(TestFiles::write(showDir() + "Image", "c.png\nd.png\n"));
    // b.png still comes from the first read; only once the queue is empty is the rewritten file
    // read, giving c.png and d.png.
    QCOMPARE(queue.takeHead(), "b.png");
    QCOMPARE(queue.takeHead(), "c.png");
    QCOMPARE(queue.takeHead(), "d.png");
    QVERIFY(QFile::remove(showDir() + "Image"));
    // With the file gone, reading again finds nothing, and an empty string comes back.
    QCOMPARE(queue.takeHead(), QString());
}

void TestAutoShow::loadShowsTheFirstFullPictureAndStartsTheFirstSong()
{
    writeStandardLists();
    AutoShowWindow &window = makeWindow(m_launcher);
    // The spy is connected before load, so it catches the placeShown that load itself emits.
    QSignalSpy shown(&window, &AutoShowWindow::placeShown);
    window.load();

    QCOMPARE(window.objectName(), "AutoShow");
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.windowFlags().testFlag(Qt::Tool));
    // The size is given in twips and converted, as are the view places in the cycle test.
    QCOMPARE(window.size(), Twips::toPixels(9645, 6660));
    QCOMPARE(shown.first().first().toInt(), 0);
    QCOMPARE(visibleViews(window), QStringList{"FXImage5"});
    auto *full = view<ImageView>("FXImage5");
    QCOMPARE(full->fileName(), showDir() + "full1.png");
    QVERIFY(full->changeActive() || !full->isTransitionRunning());
    QVERIFY(!full->loadModeEnabled());

    const QList<int> &pool = window.effectPool().entries();
    // The full picture took one number from a full pool of 100, leaving 99, and that number is no
    // longer in the pool.
    QCOMPARE(pool.size(), 99);
    QVERIFY(!pool.contains(full->effect()));
    QVERIFY(!EffectPool::isForbidden(full->effect()));

    // Only the first song is started, with the window's own player, since no home folder was
    // given.
    QCOMPARE(m_launcher.started.size(), 1);
    QCOMPARE(m_launcher.started.first().program, OwnPlayer);
    QCOMPARE(m_launcher.started.first().arguments, QStringList{showDir() + "s1.wav"});
}

void TestAutoShow::firstPairTakesTheNextTwoEffectNumbers()
{
    writeStandardLists();
    AutoShowWindow &window = makeWindow(m_launcher);
    window.load();
    // Copied before place 1, because the pair taken there removes numbers from the pool.
    const QList<int> afterLoad = window.effectPool().entries();
    QTRY_COMPARE(window.place(), 1);

    auto *movie = view<VideoView>("FXVid1");
    auto *picture = view<ImageView>("FXImage4");
    QCOMPARE(movie->fileName(), showDir() + "m1.avi");
    // The movie takes the first number: as text for its entry effect, plus 1 and plus 2 for its
    // end and stop effects, so 17 gives "17", 18.0 and 19.0.
    QCOMPARE(movie->entryEffect(), QString::number(afterLoad[0]));
    QCOMPARE(movie->endEffect(), afterLoad[0] + 1.0);
    QCOMPARE(movie->stopEffect(), afterLoad[0] + 2.0);
    QCOMPARE(picture->fileName(), showDir() + "p1.png");
    QCOMPARE(picture->effect(), afterLoad[1]);
    // Both numbers leave the head of the pool and the rest keeps its order.
    QCOMPARE(window.effectPool().entries(), afterLoad.mid(2));
}

void TestAutoShow::cycleGoesRoundTheQuartersAndLoops()
{
    // Five movies and five pictures put the fifth of each into the second pass, while the one-line
    // Full list has to come round again.
    writeList("Full", {"full.png"});
    writeList("Video", {"m1.avi", "m2.avi", "m3.avi", "m4.avi", "m5.avi"});
    writeList("Image", {"p1.png", "p2.png", "p3.png", "p4.png", "p5.png"});
    AutoShowWindow &window = makeWindow(m_launcher);
    QList<QStringList> seen;
    // Records the sorted visible views at every placeShown, including the one emitted by load.
    connect(&window, &AutoShowWindow::placeShown, this, [&] { seen << visibleViews(window); });
    window.load();
    QTRY_COMPARE(window.place(), 1);
    // Ending the movies at places 1 to 4 leads to 2, 3, 4 and 0; place 0 then moves on to 1 by
    // itself, since its dwell is 0.
    for (int next : {2, 3, 4, 0})
        endMovieAndWaitFor(next);
    QTRY_COMPARE(window.place(), 1);

    const QList<QStringList> expected{
        {"FXImage5"},
        {"FXImage4", "FXVid1"},
        {"FXImage3", "FXVid2"},
        {"FXImage1", "FXVid4"},
        {"FXImage2", "FXVid3"},
        {"FXImage5"},
        {"FXImage4", "FXVid1"},
    };
    QCOMPARE(seen, expected);
    // The one-line Full list came round again; the fifth movie and picture
    // follow the fourth.
    QCOMPARE(view<ImageView>("FXImage5")->fileName(), showDir() + "full.png");
    QCOMPARE(view<VideoView>("FXVid1")->fileName(), showDir() + "m5.avi");
    QCOMPARE(view<ImageView>("FXImage4")->fileName(), showDir() + "p5.png");
    // One number at load, nine for the pass, two for the next pair.
    QCOMPARE(window.effectPool().entries().size(), 100 - 1 - 9 - 2);

    const QList<QPair<const char *, QRect>> places{
        {"FXImage5", {165, 45, 9315, 6540}}, {"FXVid1", {180, 60, 4605, 3240}},
        {"FXVid2", {4905, 30, 4605, 3225}},  {"FXVid4", {4905, 3345, 4605, 3240}},
        {"FXVid3", {165, 3360, 4605, 3240}}, {"FXImage4", {4905, 3360, 4605, 3240}},
        {"FXImage3", {195, 3360, 4605, 3240}}, {"FXImage1", {195, 60, 4605, 3240}},
        {"FXImage2", {4890, 45, 4605, 3240}},
    };
    // Each place is given in twips and compared after conversion to pixels.
    for (const auto &[name, twips] : places) {
        QCOMPARE(view<QWidget>(name)->geometry(),
                 Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    }
}

// A picture shown in every quarter is decoded and kept once, beside the
// full picture, in the one decoder of the window.
void TestAutoShow::pictureViewsShareTheWindowsDecoder()
{
    // One image saved under two names; the one-line Image list hands p.png to every quarter in
    // turn.
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(showDir() + "full.png") && photo.save(showDir() + "p.png"));
    writeList("Full", {"full.png"});
    writeList("Video", {"m1.avi", "m2.avi", "m3.avi", "m4.avi"});
    writeList("Image", {"p.png"});
    AutoShowWindow &window = makeWindow(m_launcher);
    window.load();
    QTRY_COMPARE(window.place(), 1);
    for (int next : {2, 3, 4, 0})
        endMovieAndWaitFor(next);

    DecodeService &decoder = window.decoder();
    for (const char *quarter : {"FXImage1", "FXImage2", "FXImage3", "FXImage4"}) {
        // Waits until each view has finished loading before asking the decoder, which keys its
        // entries by file and view size.
        QTRY_VERIFY(!view<ImageView>(quarter)->isLoading());
        QCOMPARE(decoder.state({showDir() + "p.png", view<ImageView>(quarter)->size()}),
                 DecodeService::State::Cached);
    }
    QCOMPARE(decoder.state({showDir() + "full.png", view<ImageView>("FXImage5")->size()}),
             DecodeService::State::Cached);
}

void TestAutoShow::showWithoutSongsStartsNoSongPlayer_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("songs");
    QTest::addColumn<QStringList>("started");
    QTest::newRow("no Songs file") << false << QByteArray() << QStringList{};
    QTest::newRow("no lines") << true << QByteArray() << QStringList{};
    // Mixes CR LF and a lone line feed, and every one of the lines is empty.
    QTest::newRow("empty lines only") << true << QByteArray("\r\n\n\r\n") << QStringList{};
    QTest::newRow("empty lines passed over")
        << true << QByteArray("\r\ns1.wav\r\n\r\ns2.wav\r\n") << QStringList{"s1.wav", "s2.wav"};
}

// Only songs start the song player; the cycle goes on either way.
void TestAutoShow::showWithoutSongsStartsNoSongPlayer()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, songs);
    QFETCH(QStringList, started);
    writeList("Full", {"full.png"});
    if (present)
        QVERIFY(TestFiles::write(showDir() + "Songs", songs));
    AutoShowWindow &window = makeWindow(m_launcher);
    // With no retry interval, each song starts as soon as the one before it ends.
    window.setSongRetryInterval(0);
    window.load();
    // Ends every started song except the last, waiting for each next start: with two songs it
    // waits for one start, ends song 0, and then the second starts.
    for (int song = 1; song < started.size(); ++song) {
        QTRY_COMPARE(m_launcher.started.size(), song);
        QVERIFY(m_launcher.finish(song - 1));
    }
    QTRY_COMPARE(window.place(), 1);
    // No further start may follow: no songs means no start at all, and two songs mean exactly two.
    QCOMPARE(m_launcher.started.size(), started.size());
    for (int song = 0; song < started.size(); ++song)
        QCOMPARE(m_launcher.started[song].arguments, QStringList{showDir() + started[song]});
}

void TestAutoShow::lecturersSongPlayerIsUsedOnlyWhenItCanRun_data()
{
    QTest::addColumn<bool>("executable");
    QTest::newRow("can run") << true;
    QTest::newRow("cannot run") << false;
}

void TestAutoShow::lecturersSongPlayerIsUsedOnlyWhenItCanRun()
{
    QFETCH(bool, executable);
    QTemporaryDir home;
    // The lecturer's player is looked for under this name in the home folder the window is given.
    const QString player = home.path() + "/ZedAdiVedave.exe";
    QVERIFY(TestFiles::write(player, "#!/bin/sh\n"));
    // Without ExeOwner the file exists but cannot run, and the window falls back to OwnPlayer.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(player, permissions));
    writeStandardLists();
    makeWindow(m_launcher, home.path() + '/').load();
    QCOMPARE(m_launcher.started.size(), 1);
    QCOMPARE(m_launcher.started.first().program, executable ? player : OwnPlayer);
}

void TestAutoShow::nextSongStartsWhenTheRealPlayerProcessEnds()
{
    QTemporaryDir home;
    const QString player = home.path() + "/ZedAdiVedave.exe";
    // The script appends its first argument to a file named played beside itself, so that file
    // lists the songs in the order they were played.
    QVERIFY(TestFiles::write(player, "#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/played\"\n"));
    QVERIFY(QFile::setPermissions(player, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    writeStandardLists();
    // A real launcher, so the script actually runs and ends, and its end starts the next song.
    QtProcessLauncher launcher;
    AutoShowWindow &window = makeWindow(launcher, home.path() + '/');
    window.setSongRetryInterval(100);
    window.load();
    // s1, s2 and then s1 again: the two-song list comes round once both have played.
    const QByteArray expected = (QStringList{showDir() + "s1.wav", showDir() + "s2.wav", showDir() + "s1.wav"}
                                     .join('\n') + '\n').toLocal8Bit();
    // startsWith, because further songs may have played before the file is read.
    QTRY_VERIFY_WITH_TIMEOUT(TestFiles::read(home.path() + "/played").startsWith(expected), 10000);
}

void TestAutoShow::failingSongPlayerIsRetriedNoFasterThanTheInterval()
{
    writeStandardLists();
    // Every start now fails, so the window must retry by itself after the interval.
    m_launcher.succeeds = false;
    AutoShowWindow &window = makeWindow(m_launcher);
    window.setSongRetryInterval(300);
    QElapsedTimer clock;
    clock.start();
    window.load();
    QTRY_COMPARE(m_launcher.started.size(), 2);
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    // The failed song is not tried again; the retry takes the next one, s2.
    QCOMPARE(m_launcher.started[1].arguments, QStringList{showDir() + "s2.wav"});

    // A player that ran and ended waits for the interval too.
    m_launcher.succeeds = true;
    QTRY_COMPARE(m_launcher.started.size(), 3);
    clock.restart();
    QVERIFY(m_launcher.finish(2));
    QTRY_COMPARE(m_launcher.started.size(), 4);
    // A bound of 250 ms gives 50 ms of slack against the 300 ms interval.
    QVERIFY2(clock.elapsed() >= 250, qPrintable(QString::number(clock.elapsed())));
}

void TestAutoShow::brokenMovieHoldsItsPairForFiveSeconds()
{
    writeStandardLists();
    // The first movie exists but is not a movie, so it fails instead of being missing.
    QVERIFY(TestFiles::write(showDir() + "m1.avi", "not a movie"));
    AutoShowWindow &window = makeWindow(m_launcher);
    // A five-second hold for the broken movie in place of the fixture's 60000 ms, so its pair
    // moves on within the timeout.
    window.setPacing(AutoShowWindow::Pacing{0, 5000, 0});
    window.load();
    QTRY_COMPARE(window.place(), 1);
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(window.place(), 2, 15000);
    // 4500 ms leaves half a second of slack below the five-second hold.
    QVERIFY2(clock.elapsed() >= 4500, qPrintable(QString::number(clock.elapsed())));
}

void TestAutoShow::leavingEndsThePlayerAndBringsTheMainWindowBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    // how names either the key or the widget to double-click; AutoShow stands for the window
    // itself.
    QTest::newRow("double-click on the picture") << QStringLiteral("FXImage5");
    QTest::newRow("double-click on the window") << QStringLiteral("AutoShow");
}

void TestAutoShow::leavingEndsThePlayerAndBringsTheMainWindowBack()
{
    QFETCH(QString, how);
    writeStandardLists();
    const auto program = openAutomaticShow();
    ShellController &shell = program->shell;

    AutoShowWindow *window = shell.autoShowWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The main window is hidden while the automatic show runs.
    QVERIFY(!shell.mainWindow()->isVisible());
    QCOMPARE(m_launcher.started.size(), 1);

    if (how == QLatin1String("Escape"))
        QTest::keyClick(window, Qt::Key_Escape);
    else if (how == QLatin1String("AutoShow"))
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(2, 2));
    else
        QTest::mouseDClick(window->findChild<QWidget *>(how), Qt::LeftButton);

    // The one song player started is ended on leaving.
    QVERIFY(m_launcher.started.first().ended);
    QVERIFY(shell.mainWindow()->isVisible());
    QVERIFY(!shell.mainWindow()->findChild<QWidget *>(MainWindowNames::Panel)->isHidden());
    QVERIFY(shell.mainWindow()->findChild<QMenu *>(MainWindowNames::ShowMenu)->isEnabled());
    // The window goes away only later, so this waits for it.
    QTRY_VERIFY(!shell.autoShowWindow());
}

// Leaving the show brings back the main window with Edit Show; the editor's
// Exit then tidies the folder by the show list, which names none of the
// show's media, yet all of them stay where the show finds them.
void TestAutoShow::leftShowEditedAndExitedKeepsItsFolder()
{
    writeStandardLists();
    // Written with their own names as content, so each media file exists beside the lists.
    const QStringList media{"full1.png", "m1.avi", "p1.png", "s1.wav"};
    for (const QString &name : media)
        QVERIFY(TestFiles::write(showDir() + name, name.toUtf8()));
    const auto program = openAutomaticShow();
    ShellController &shell = program->shell;
    QTest::keyClick(shell.autoShowWindow(), Qt::Key_Escape);

    QTest::mouseClick(shell.mainWindow()->findChild<QWidget *>(MainWindowNames::EditButton), Qt::LeftButton);
    QVERIFY(shell.editor() && shell.editor()->isVisible());
    QTest::mouseClick(shell.editor()->findChild<QWidget *>(MooseNames::ExitButton), Qt::LeftButton);
    QTRY_VERIFY(shell.mainWindow()->isVisible());

    for (const QString &name : media + QStringList{"Full", "Video", "Image", "Songs"})
        QVERIFY2(QFile::exists(showDir() + name), qPrintable(name));
    QVERIFY(!QFile::exists(showDir() + "Back"));
}

// Makes the main function, which runs every private slot in turn.
QTEST_MAIN(TestAutoShow)
#include "tst_autoshow.moc"
