#include "media/audiodevicewatch.h"
#include "media/audiooutput.h"
#include "media/mediaclip.h"
#include "media/nullaudiooutput.h"
#include "media/qtaudiooutput.h"
#include "media/simulatedclock.h"
#include "media/steadyclock.h"
#include "media/stopflag.h"
#include "media/stoppedsinks.h"

#include <QDir>
#include <QMediaDevices>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
const QString clips = QStringLiteral(MEDIA_CLIPS_DIR "/");
constexpr int waitLimit = 60000;
constexpr qint64 frameTime = 100000;

// Threads of this process, as the system counts them.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Decode threads of this process waiting in a system call that opens a file,
// as readers of a FIFO nobody writes to do.
int decodeThreadsWaitingInOpen()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    int waiting = 0;
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + "/comm"));
        QFile call(tasks.filePath(task + "/syscall"));
        if (name.open(QIODevice::ReadOnly) && call.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "media clip"
            && call.readAll().startsWith(QByteArray::number(SYS_openat) + ' '))
            ++waiting;
    }
    return waiting;
}

// Watches, through the debug output of Qt's sink for the sound server, for a
// stream running dry and for the server's answers to the drain the sink then
// asks for; those come on the server connection's thread. The sink's report
// of the dry stream is held until the test is closing the output, so that the
// close comes before the server can answer. Everything else goes to the
// test's own message handler.
class ServerDrainWatch
{
public:
    ServerDrainWatch()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=true").arg(category));
        previous = qInstallMessageHandler(&ServerDrainWatch::handle);
    }
    ~ServerDrainWatch()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=false").arg(category));
    }

    // Waits on the server's report, never for a set time.
    bool waitUntilDry()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(waitLimit), [] { return dry; });
    }
    void setClosing(bool closing)
    {
        std::lock_guard lock(mutex);
        isClosing = closing;
        dry = false;
        changed.notify_all();
    }
    int answersAfterClose()
    {
        std::lock_guard lock(mutex);
        return lateAnswers;
    }

private:
    static constexpr QLatin1StringView category{"qt.multimedia.pulseaudio.output"};

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (QLatin1StringView(context.category) != category) {
            previous(type, context, message);
            return;
        }
        std::unique_lock lock(mutex);
        if (message.contains(QLatin1StringView("Draining stream at end of buffer"))) {
            dry = true;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::milliseconds(waitLimit), [] { return isClosing; });
        } else if (message.startsWith(QLatin1StringView("Stream drained: true")) && isClosing) {
            ++lateAnswers;
        }
    }

    // Static: the server thread may still be reporting as the watch ends.
    static inline QtMessageHandler previous = nullptr;
    static inline std::mutex mutex;
    static inline std::condition_variable changed;
    static inline bool dry = false;
    static inline bool isClosing = false;
    static inline int lateAnswers = 0;
};

// A simulated clock that tells the decode thread sleeping on it which stop
// flag is its play's, so that a test can hold the thread until the stop.
class StopNotingClock : public SimulatedClock
{
public:
    void sleep(qint64 microseconds, StopFlag &stop) override
    {
        s_stop = &stop;
        SimulatedClock::sleep(microseconds, stop);
    }
    // Null before the play's first sleep.
    static StopFlag *stopOfThisThread() { return s_stop; }

private:
    static thread_local StopFlag *s_stop;
};
thread_local StopFlag *StopNotingClock::s_stop = nullptr;

// A clip on a simulated clock with a silent output, noting every picture it
// hands over and the clock's time at the first one.
struct WatchedClip {
    explicit WatchedClip(MediaClip::Content content = MediaClip::Content::MovieAndSound,
                         std::shared_ptr<MediaClock> clockToUse = std::make_shared<SimulatedClock>())
        : clock(std::move(clockToUse))
        , clip(content, MediaOutputs::silent(clock))
    {
        clip.setWatcher([this](const MediaClip::Shown &picture) {
            if (onPicture)
                onPicture(picture);
            QMutexLocker locker(&mutex);
            if (shown.empty())
                firstShownAt = clock->now();
            shown.push_back(picture);
        });
    }
    // The play stops before what its watcher writes to goes.
    ~WatchedClip() { clip.stop(); }
    std::vector<MediaClip::Shown> pictures()
    {
        QMutexLocker locker(&mutex);
        return shown;
    }

    std::shared_ptr<MediaClock> clock;
    MediaClip clip;
    std::function<void(const MediaClip::Shown &)> onPicture;
    QSignalSpy started{&clip, &MediaClip::started};
    QSignalSpy finished{&clip, &MediaClip::finished};
    QSignalSpy failed{&clip, &MediaClip::failed};
    QMutex mutex;
    std::vector<MediaClip::Shown> shown;
    qint64 firstShownAt = -1;
};
} // namespace

class TestMediaClip : public QObject
{
    Q_OBJECT

private slots:
    void picturesComeInOrderAtTheirTimes_data();
    void picturesComeInOrderAtTheirTimes();
    void latePicturesAreDropped();
    void stuckSoundOutputDoesNotFreezeTheClip();
    void clipsWithoutPicturesPlayTheirSound_data();
    void clipsWithoutPicturesPlayTheirSound();
    void brokenFiles_data();
    void brokenFiles();
    void stopReplaceAndDestroyWhileDecoding();
    void reportUnderWayAtTheStopIsDropped();
    void stopLeavesAStuckReadBehind();
    void silentOutputKeepsTimeAtAnyRate_data();
    void silentOutputKeepsTimeAtAnyRate();
    void stoppedSinksStayUntilALaterSinkIsReady();
    void outputClosedAsItsSoundRunsOutOutlivesTheServersAnswer();
    void soundMovesToANewDefaultOutput();
    void picturesComeAtTheBoundsGiven();
    void soundWithoutSoundServerEndsOnTime();
};

void TestMediaClip::picturesComeInOrderAtTheirTimes_data()
{
    QTest::addColumn<QString>("clip");
    QTest::newRow("steady clock") << "frames.avi";
    QTest::newRow("sound clock") << "frames-sound.mkv";
}

// Each of the 20 pictures is handed over when the clip's clock reaches its
// time (the sound's clock feeds in steps of 10 ms), and the clip ends with the
// last picture's end, two seconds after the first.
void TestMediaClip::picturesComeInOrderAtTheirTimes()
{
    QFETCH(QString, clip);
    WatchedClip watched;
    watched.clip.play(clips + clip);
    QVERIFY(watched.clip.isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(watched.finished.count(), 1, waitLimit);
    QVERIFY(!watched.clip.isPlaying());
    QCOMPARE(watched.started.count(), 1);
    QCOMPARE(watched.failed.count(), 0);
    const auto shown = watched.pictures();
    QCOMPARE(int(shown.size()), 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(shown[i].start, i * frameTime);
        QVERIFY2(shown[i].clock >= shown[i].start && shown[i].clock - shown[i].start <= 10000,
                 qPrintable(QString::number(shown[i].clock - shown[i].start)));
    }
    const qint64 played = watched.clock->now() - watched.firstShownAt;
    QVERIFY2(played >= 2000000 && played <= 2020000, qPrintable(QString::number(played)));
}

// The machine stalls for a quarter second while the third picture goes out:
// the pictures whose successors are due by then are dropped, the rest keep
// their order and times, and the clip still ends on time.
void TestMediaClip::latePicturesAreDropped()
{
    auto clock = std::make_shared<SimulatedClock>();
    WatchedClip watched(MediaClip::Content::MovieAndSound, clock);
    watched.onPicture = [clock](const MediaClip::Shown &picture) {
        if (picture.start == 2 * frameTime)
            clock->advance(250000);
    };
    watched.clip.play(clips + "frames.avi");
    QTRY_COMPARE_WITH_TIMEOUT(watched.finished.count(), 1, waitLimit);
    const auto shown = watched.pictures();
    QList<qint64> starts;
    for (const auto &picture : shown)
        starts.append(picture.start / frameTime);
    QCOMPARE(starts, (QList<qint64>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    const qint64 played = clock->now() - watched.firstShownAt;
    QVERIFY2(played >= 2000000 && played <= 2020000, qPrintable(QString::number(played)));
}

// A sound output that takes a moment of sound and never plays it, as a device
// that went away without the server noticing: after a while the clip goes on
// silent from where it stood, and every picture still comes, in order.
void TestMediaClip::stuckSoundOutputDoesNotFreezeTheClip()
{
    class StuckOutput : public AudioOutput
    {
    public:
        std::optional<AudioFormat> open(const AudioFormat &wanted) override { return wanted; }
        qint64 bytesFree() override { return m_taken < 8192 ? 8192 - m_taken : 0; }
        qint64 write(const char *, qint64 size) override
        {
            const qint64 taken = std::min(size, bytesFree());
            m_taken += taken;
            return taken;
        }
        qint64 playedMicroseconds() override { return 0; }

    private:
        qint64 m_taken = 0;
    };
    auto clock = std::make_shared<SimulatedClock>();
    MediaClip clip(MediaClip::Content::MovieAndSound, {clock, [] { return std::make_unique<StuckOutput>(); }});
    QMutex mutex;
    QList<qint64> starts;
    clip.setWatcher([&](const MediaClip::Shown &shown) {
        QMutexLocker locker(&mutex);
        starts.append(shown.start / frameTime);
    });
    QSignalSpy finished(&clip, &MediaClip::finished);
    clip.play(clips + "frames-sound.mkv");
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, waitLimit);
    QMutexLocker locker(&mutex);
    QCOMPARE(starts.size(), 20);
    QVERIFY(std::is_sorted(starts.cbegin(), starts.cend()));
}

void TestMediaClip::clipsWithoutPicturesPlayTheirSound_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("content");
    QTest::newRow("movie view given a sound file") << "s-s16-11k-stereo.wav" << int(MediaClip::Content::MovieAndSound);
    QTest::newRow("sound player given a movie") << "frames-sound.mkv" << int(MediaClip::Content::SoundOnly);
}

void TestMediaClip::clipsWithoutPicturesPlayTheirSound()
{
    QFETCH(QString, clip);
    QFETCH(int, content);
    auto clock = std::make_shared<SimulatedClock>();
    WatchedClip watched(MediaClip::Content(content), clock);
    watched.clip.play(clips + clip);
    QTRY_COMPARE_WITH_TIMEOUT(watched.finished.count(), 1, waitLimit);
    QCOMPARE(watched.started.count(), 1);
    QVERIFY(watched.pictures().empty());
    QVERIFY(watched.clip.takePicture().isNull());
    // The clock moved on by the sound's length (one or two seconds) while it played.
    QVERIFY2(clock->now() >= 1000000 && clock->now() <= 2100000, qPrintable(QString::number(clock->now())));
}

void TestMediaClip::brokenFiles_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("playsSome");
    QTest::newRow("zero length") << "empty.mp4" << false;
    QTest::newRow("not a media file") << "reference.png.txt" << false;
    QTest::newRow("missing") << "missing.avi" << false;
    QTest::newRow("cut off in its middle") << "cut.avi" << true;
}

// A file that cannot be played fails at once and shows nothing; one cut off
// plays what it holds and ends there.
void TestMediaClip::brokenFiles()
{
    QFETCH(QString, clip);
    QFETCH(bool, playsSome);
    QTemporaryDir folder;
    QString path = clips + clip;
    if (clip.endsWith(".txt")) {
        path = folder.filePath(clip);
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("This is a lecture note, not a movie.\n");
    }
    WatchedClip watched;
    watched.clip.play(path);
    QTRY_VERIFY_WITH_TIMEOUT(watched.finished.count() + watched.failed.count() == 1, waitLimit);
    QCOMPARE(watched.finished.count(), playsSome ? 1 : 0);
    QCOMPARE(watched.started.count(), playsSome ? 1 : 0);
    const auto shown = watched.pictures();
    if (playsSome) {
        QVERIFY(shown.size() >= 3 && shown.size() < 20);
    } else {
        QVERIFY(shown.empty());
        QVERIFY(!watched.failed.first().first().toString().isEmpty());
    }
    QVERIFY(!watched.clip.isPlaying());
}

// In real time, on a 30-second movie with sound: stops come at once wherever
// the decode thread is (none has to be left behind), nothing of a stopped play
// is reported after, and no thread outlives its play.
void TestMediaClip::stopReplaceAndDestroyWhileDecoding()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("left to end on its own")));
    const int threadsBefore = threadCount();
    const QString movie = clips + "long.mkv";
    {
        WatchedClip watched(MediaClip::Content::MovieAndSound, std::make_shared<SteadyClock>());
        QSignalSpy ready(&watched.clip, &MediaClip::pictureReady);
        watched.clip.setPictureBounds(QSize(640, 480), Qt::KeepAspectRatio);
        // Whatever the stopped play had queued has been delivered by now.
        const auto stopAndCheckQuiet = [&] {
            watched.clip.stop();
            QVERIFY(!watched.clip.isPlaying());
            const QList<qsizetype> before{watched.started.count(), watched.finished.count(), watched.failed.count(),
                                          ready.count()};
            QCoreApplication::processEvents();
            QCOMPARE((QList<qsizetype>{watched.started.count(), watched.finished.count(), watched.failed.count(),
                                       ready.count()}),
                     before);
            QVERIFY(watched.clip.takePicture().isNull());
        };
        // Stopped while it opens the file, then while it plays.
        watched.clip.play(movie);
        stopAndCheckQuiet();
        QTRY_COMPARE(threadCount(), threadsBefore);
        watched.clip.play(movie);
        QTRY_COMPARE_WITH_TIMEOUT(watched.started.count(), 1, waitLimit);
        QVERIFY(threadCount() <= threadsBefore + 2);
        stopAndCheckQuiet();
        QTRY_COMPARE(threadCount(), threadsBefore);
        // Replaced while it plays: one start per play that got that far.
        watched.clip.play(movie);
        QTRY_COMPARE_WITH_TIMEOUT(watched.started.count(), 2, waitLimit);
        watched.clip.play(clips + "frames.avi");
        QTRY_COMPARE_WITH_TIMEOUT(watched.finished.count(), 1, waitLimit);
        QCOMPARE(watched.started.count(), 3);
        QCOMPARE(watched.failed.count(), 0);
        // Destroyed while it plays.
        watched.clip.play(movie);
        QTRY_COMPARE_WITH_TIMEOUT(watched.started.count(), 4, waitLimit);
    }
    QTRY_COMPARE(threadCount(), threadsBefore);
}

// The decode thread is held in handing over its second picture until the
// stop comes: the picture it hands over on its way out belongs to the stopped
// play, is never announced and is not kept.
void TestMediaClip::reportUnderWayAtTheStopIsDropped()
{
    WatchedClip watched(MediaClip::Content::MovieAndSound, std::make_shared<StopNotingClock>());
    std::atomic<bool> held = false;
    watched.onPicture = [&held](const MediaClip::Shown &) {
        if (StopFlag *stop = StopNotingClock::stopOfThisThread()) {
            held = true;
            stop->waitFor(qint64(waitLimit) * 1000);
        }
    };
    QSignalSpy ready(&watched.clip, &MediaClip::pictureReady);
    watched.clip.play(clips + "frames.avi");
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitLimit);
    QVERIFY(!watched.clip.takePicture().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(held, waitLimit);
    watched.clip.stop();
    QCoreApplication::processEvents();
    QCOMPARE(ready.count(), 1);
    QVERIFY(watched.clip.takePicture().isNull());
    QCOMPARE(watched.finished.count() + watched.failed.count(), 0);
    // The clip plays on as before.
    watched.onPicture = nullptr;
    watched.clip.play(clips + "frames.avi");
    QTRY_COMPARE_WITH_TIMEOUT(watched.finished.count(), 1, waitLimit);
    QCOMPARE(watched.started.count(), 2);
}

// A read that never returns (a FIFO nobody writes to, as a file on a stalled
// network share): stop and destroy come back all the same, each saying once
// that it left its thread behind, and the clip plays on. The threads end once
// their reads do, reporting nothing.
void TestMediaClip::stopLeavesAStuckReadBehind()
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("stalled.avi"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int threadsBefore = threadCount();
    const QRegularExpression leftBehind(QStringLiteral("stalled\\.avi.*left to end on its own"));
    QTest::ignoreMessage(QtWarningMsg, leftBehind);
    QTest::ignoreMessage(QtWarningMsg, leftBehind);
    WatchedClip watched;
    watched.clip.play(fifo);
    QTRY_COMPARE_WITH_TIMEOUT(decodeThreadsWaitingInOpen(), 1, waitLimit);
    watched.clip.stop();
    QVERIFY(!watched.clip.isPlaying());
    watched.clip.play(clips + "frames.avi");
    QTRY_COMPARE_WITH_TIMEOUT(watched.finished.count(), 1, waitLimit);
    {
        WatchedClip destroyed;
        destroyed.clip.play(fifo);
        QTRY_COMPARE_WITH_TIMEOUT(decodeThreadsWaitingInOpen(), 2, waitLimit);
    }
    // A writer that comes and goes lets both reads return.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY(writer >= 0);
    ::close(writer);
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, waitLimit);
    QCOMPARE(watched.started.count(), 1);
    QCOMPARE(watched.failed.count(), 0);
}

void TestMediaClip::silentOutputKeepsTimeAtAnyRate_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::newRow("no rate named") << 0 << 2;
    QTest::newRow("neither rate nor channels") << 0 << 0;
    QTest::newRow("8 kHz mono") << 8000 << 1;
    QTest::newRow("48 kHz, six channels") << 48000 << 6;
}

// Whatever it is asked for, a silent output takes a format it can play (the
// rate asked for, where there is one), and what was written plays as the
// clock moves on.
void TestMediaClip::silentOutputKeepsTimeAtAnyRate()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    SimulatedClock clock;
    NullAudioOutput output(clock);
    const std::optional<AudioFormat> format = output.open({rate, channels});
    QVERIFY(format);
    QVERIFY(format->sampleRate >= 8000);
    if (rate > 0)
        QCOMPARE(format->sampleRate, rate);
    QVERIFY(format->channels >= 1 && format->channels <= 2);
    const QByteArray sound(output.bytesFree(), '\0');
    QVERIFY(!sound.isEmpty());
    QCOMPARE(output.write(sound.constData(), sound.size()), sound.size());
    clock.advance(100000);
    QCOMPARE(output.playedMicroseconds(), 100000);
}

// Through the sound server (skipped without one): a second output appears
// and becomes the default while sound plays; the next write moves the sound
// over to it, into its fresh sink.
void TestMediaClip::soundMovesToANewDefaultOutput()
{
    AudioDeviceWatch &watch = AudioDeviceWatch::instance();
    if (watch.defaultOutput().isNull())
        QSKIP("no sound server");
    QtAudioOutput output;
    const std::optional<AudioFormat> format = output.open({48000, 2});
    QVERIFY(format);
    const QByteArray silence(format->bytesPerSecond() / 20, '\0');
    QVERIFY(output.write(silence.constData(), silence.size()) > 0);
    const quint64 generation = watch.generation();
    const auto pactl = [](const QStringList &arguments) -> std::optional<QString> {
        QProcess process;
        process.start(QStringLiteral("pactl"), arguments);
        if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    };
    const std::optional<QString> module = pactl({"load-module", "module-null-sink", "sink_name=voskhorn_second"});
    if (!module)
        QSKIP("the sound server takes no second output");
    const auto unload = qScopeGuard([&] { pactl({"unload-module", *module}); });
    QVERIFY(pactl({"set-default-sink", "voskhorn_second"}));
    QTRY_COMPARE(QMediaDevices::defaultAudioOutput().id(), QByteArrayLiteral("voskhorn_second"));
    // Qt 6.4's sound server backend knows the new default but does not
    // announce it: the announcement is passed on as later versions make it.
    emit watch.findChild<QMediaDevices *>()->audioOutputsChanged();
    QCOMPARE(watch.defaultOutput().id(), QByteArrayLiteral("voskhorn_second"));
    QVERIFY(watch.generation() != generation);
    QVERIFY(output.write(silence.constData(), silence.size()) > 0);
}

// The sound server may still answer a stopped sink: it is deleted only once
// a sink started after its stop is ready, and sinks stopped later stay.
void TestMediaClip::stoppedSinksStayUntilALaterSinkIsReady()
{
    StoppedSinks sinks;
    const auto keep = [&sinks] {
        auto sink = std::make_unique<QObject>();
        QPointer<QObject> kept(sink.get());
        sinks.keep(std::move(sink));
        return kept;
    };
    const quint64 beforeAll = sinks.mark();
    const QPointer<QObject> first = keep();
    const quint64 laterStarted = sinks.mark();
    const QPointer<QObject> second = keep();
    QVERIFY(first && second);
    QCOMPARE(second->thread(), nullptr);

    sinks.releaseKeptBefore(beforeAll);
    QVERIFY(first && second);
    sinks.releaseKeptBefore(laterStarted);
    QVERIFY(!first);
    QVERIFY(second);
    sinks.releaseKeptBefore(sinks.mark());
    QVERIFY(!second);
}

// Through the sound server (skipped without one): each output is closed the
// moment its stream runs dry, before the server can answer the drain Qt's
// sink then asks for. The answer reaches the stopped sink after the close,
// at the latest while the next output opens; a sink deleted by then crashes
// the suite (it runs with freed memory filled, see CMakeLists.txt).
void TestMediaClip::outputClosedAsItsSoundRunsOutOutlivesTheServersAnswer()
{
    if (AudioDeviceWatch::instance().defaultOutput().isNull())
        QSKIP("no sound server");
    ServerDrainWatch watch;
    for (int play = 0; play < 5; ++play) {
        auto output = std::make_unique<QtAudioOutput>();
        QVERIFY(output->open({22050, 1}));
        watch.setClosing(false);
        const QByteArray silence(output->bytesFree() / 4 * 4, '\0');
        QVERIFY(output->write(silence.constData(), silence.size()) > 0);
        QVERIFY(watch.waitUntilDry());
        watch.setClosing(true);
        output.reset();
    }
    QtAudioOutput next;
    QVERIFY(next.open({22050, 1}));
    if (watch.answersAfterClose() == 0)
        QSKIP("the server answered every drain before the close");
}

// Pictures come at the size they are shown at, fitted or stretched, or at
// their own size.
void TestMediaClip::picturesComeAtTheBoundsGiven()
{
    const QList<std::tuple<QSize, Qt::AspectRatioMode, QSize>> cases{
        {QSize(), Qt::KeepAspectRatio, QSize(160, 120)},
        {QSize(640, 600), Qt::KeepAspectRatio, QSize(640, 480)},
        {QSize(100, 300), Qt::IgnoreAspectRatio, QSize(100, 300)},
    };
    for (const auto &[bounds, mode, expected] : cases) {
        WatchedClip watched;
        watched.clip.setPictureBounds(bounds, mode);
        QSignalSpy ready(&watched.clip, &MediaClip::pictureReady);
        watched.clip.play(clips + "frames.avi");
        QTRY_VERIFY_WITH_TIMEOUT(ready.count() > 0, waitLimit);
        QCOMPARE(watched.clip.takePicture().size(), expected);
        QCOMPARE(watched.pictures().front().picture.format(), QImage::Format_RGB32);
    }
}

// No sound server to reach: the song plays silent for its length, says so
// in one line, and the player exits as after any song.
void TestMediaClip::soundWithoutSoundServerEndsOnTime()
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + runtime.filePath("none"));
    QProcess player;
    player.setProcessEnvironment(environment);
    QElapsedTimer elapsed;
    elapsed.start();
    player.start(QStringLiteral(SONGPLAYER), {clips + "frames-sound.mkv"});
    QVERIFY(player.waitForFinished(waitLimit));
    QVERIFY2(elapsed.elapsed() >= 2000, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QCOMPARE(player.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(player.readAllStandardError());
    QCOMPARE(errors.count(QStringLiteral("sound plays silent")), 1);
}

QTEST_MAIN(TestMediaClip)
#include "tst_mediaclip.moc"
