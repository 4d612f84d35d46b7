// A long run of the real program's shows, offscreen, in the order a
// lecturer meets them: a lecture on a 1001-slide show of pictures, Targa
// pictures, text slides and movies, with a sound played now and then, walked
// forward and back without transitions; then the automatic show for many
// steps; then the lecture once more. The peak memory, the open file
// descriptors and the threads are read after the first 1000 changes of the
// first lecture and after the first 1000 of the last one, so both readings
// see the same windows, players and threads alive, and a leak of any part
// shows as growth between the two; so does the heap in use (glibc's count of
// what it handed out and did not get back), which unlike the peak leaves out
// what the allocator keeps for reuse. The peak is the one since the lecture
// began: what the automatic show or the end of the long first lecture
// reached is not counted against the last lecture.
//
// As in the program, a lecture is closed before the automatic show opens and
// the automatic show before the next lecture, with a few quiet seconds at the
// main window in between (when the program hands freed memory back); the
// process sets its memory allocator up as the program does at start-up.
//
//   bench_soak [CHANGES [AUTOSHOW_STEPS]]   (default 20000 and 2000; the last
//                                            lecture takes 1000 of the changes)

#include "autoshow/autoshowwindow.h"
#include "platform/memorypolicy.h"
#include "platform/qtprocesslauncher.h"
#include "presentation/lecturetiming.h"
#include "presentation/presentation.h"
#include "show/showlist.h"
#include "slidewindows/backdrop.h"
#include "state/sharedstate.h"
#include "toolbar/presentationtoolbar.h"
#include "toolbar/toolbarnames.h"
#include "transitions/transitionclock.h"
#include "widgets/bevelbutton.h"

#include "quietservices.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int ShowLength = 1001;
// The changes of a lecture before its reading.
constexpr int ReadingMark = 1000;
// The shortest wait between two starts of the song player.
constexpr int SongIntervalMs = 1000;

// Every transition has ended by its next frame.
class InstantClock : public TransitionClock
{
public:
    qint64 nowMs() const override { return m_now += 3600 * 1000; }

private:
    mutable qint64 m_now = 0;
};

struct Figures
{
    double peakMb = 0;
    // What the allocator has handed out and not had back: it grows with a
    // leak, but not with what the allocator keeps for later.
    double heapMb = 0;
    int fds = 0;
    int threads = 0;
};

QString statusField(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return QString::fromLatin1(line.mid(field.size() + 1)).simplified().section(QLatin1Char(' '), 0, 0);
    }
    return {};
}

Figures measure();

// A progress line: the peak so far and the memory in use now.
void report(const char *what, int count)
{
    std::printf("%s: %d peak: %.1f MB rss now: %.1f MB\n", what, count, measure().peakMb,
                statusField("VmRSS").toDouble() / 1024.0);
    std::fflush(stdout);
}

Figures measure()
{
    Figures figures;
    figures.peakMb = statusField("VmHWM").toDouble() / 1024.0;
    figures.heapMb = double(mallinfo2().uordblks) / (1024.0 * 1024.0);
    figures.threads = statusField("Threads").toInt();
    figures.fds = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries
                                                                           | QDir::System).size());
    return figures;
}

bool ffmpeg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{"-nostdin", "-hide_banner", "-loglevel", "error", "-y"} + arguments);
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A few distinct files of each kind, named over and over by the lists.
QStringList makeMedia(const QString &folder)
{
    QStringList names;
    for (int index = 0; index < 12; ++index) {
        QImage picture(1600, 1200, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor::fromHsv(index * 30, 200, 200));
        painter.setBrush(QColor::fromHsv((index * 30 + 150) % 360, 200, 120));
        painter.drawEllipse(picture.rect().adjusted(100 + index * 20, 100, -100, -100 - index * 20));
        painter.end();
        const QString name = QStringLiteral("photo%1.%2").arg(index).arg(index % 4 == 3 ? "tga" : "jpg");
        picture.save(QDir(folder).filePath(name), index % 4 == 3 ? "TGA" : "JPG");
        names << name;
    }
    for (int index = 0; index < 3; ++index) {
        const QString name = QStringLiteral("movie%1.avi").arg(index);
        ffmpeg({"-f", "lavfi", "-i", QStringLiteral("testsrc=duration=0.08:size=160x120:rate=25"), "-c:v",
                "mjpeg", "-pix_fmt", "yuvj420p", QDir(folder).filePath(name)});
        names << name;
    }
    ffmpeg({"-f", "lavfi", "-i", "sine=duration=0.2", QDir(folder).filePath("sound.wav")});
    for (int index = 0; index < 3; ++index) {
        const QString name = QStringLiteral("words%1.txt").arg(index);
        writeFile(QDir(folder).filePath(name),
                  QStringLiteral("Background:none\r\nCaption:Part %1 of the lecture\r\n").arg(index).toLatin1());
        names << name;
    }
    return names;
}

// The walk runs outside any event loop, where Qt keeps what the program
// hands to deleteLater() until one runs; the program itself runs inside one,
// where such objects go at once. They are deleted here as they would be there.
void settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The media framework ends a closed player's threads a moment later; the
// figures are read once that has had time to happen. Qt's shared worker
// pool (transition bands, reveal maps) keeps up to one idle thread per core
// for half a minute after its last task: they are let go first, so that
// neither reading counts threads that are about to end by themselves.
void quieten()
{
    QThreadPool::globalInstance()->waitForDone();
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Forward through the show and back again, over and over.
class Walker
{
public:
    Walker(Presentation &presentation, SharedState &state)
        : m_presentation(presentation)
        , m_state(state)
    {
    }

    void step()
    {
        if (m_forward && m_state.CurrentSlide >= m_state.SlideCount - 1)
            m_forward = false;
        else if (!m_forward && m_state.CurrentSlide <= 0)
            m_forward = true;
        m_forward ? m_presentation.next() : m_presentation.previous();
    }

private:
    Presentation &m_presentation;
    SharedState &m_state;
    bool m_forward = true;
};

void writeAutoShowLists(const QString &folder, const QStringList &media)
{
    QStringList full, video, image;
    for (const QString &name : media) {
        if (name.endsWith(".avi"))
            video << name;
        else if (!name.endsWith(".txt"))
            (full.size() <= image.size() ? full : image) << name;
    }
    writeFile(QDir(folder).filePath("Full"), EncodeShowList(full));
    writeFile(QDir(folder).filePath("Video"), EncodeShowList(video));
    writeFile(QDir(folder).filePath("Image"), EncodeShowList(image));
    writeFile(QDir(folder).filePath("Songs"), EncodeShowList({"sound.wav"}));
}

// The movies are clips of two frames and the transitions end at once, so
// the steps follow each other as fast as the pictures load and the movies
// play; the songs are played by the program's own song player.
void runAutoShow(const QString &folder, int steps)
{
    QtProcessLauncher launcher;
    InstantClock clock;
    AutoShowWindow window(folder + QDir::separator(), folder + QDir::separator(), launcher, SOAK_SONG_PLAYER);
    AutoShowWindow::Pacing pacing;
    pacing.fullPictureDwellMs = 0;
    pacing.brokenMovieHoldMs = 50;
    pacing.movieDepartureMs = 0;
    pacing.stuckMovieMs = 2000;
    window.setPacing(pacing);
    window.setTransitionClock(&clock);
    window.setSongRetryInterval(SongIntervalMs);
    int shown = 0;
    QEventLoop loop;
    QObject::connect(&window, &AutoShowWindow::placeShown, &loop, [&] {
        if (++shown % 500 == 0)
            report("automatic show steps", shown);
        if (shown >= steps)
            loop.quit();
    });
    window.show();
    window.load();
    if (shown < steps)
        loop.exec();
    // The lecturer leaves the show.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &escape);
    settle();
}

void prepareShow(const QString &folder, const QStringList &media, SharedState &state)
{
    QStringList names;
    for (int slide = 0; slide < ShowLength; ++slide)
        names << media.at(slide % media.size());
    for (const QString &name : media)
        QFile::copy(QDir(folder).filePath("sound.wav"), QDir(folder).filePath(AttachmentName(name, 1)));
    state.ShowDir = folder + QDir::separator();
    state.HomeDir = state.ShowDir;
    state.ShowFile = state.ShowDir + QStringLiteral("show");
    writeFile(state.ShowFile, EncodeShowList(names));
    writeAutoShowLists(folder, media);
}

// From here on the peak memory counts again from what is in use now.
void restartPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        std::fprintf(stderr, "cannot restart the peak memory count; the peaks are the process's\n");
}

// One lecture from its start to its end, with its toolbar; afterChange runs
// after every slide change. The presentation is gone when this returns, as
// when the lecturer leaves it.
void lecture(SharedState &state, int changes, const std::function<void(int)> &afterChange)
{
    restartPeak();
    LectureTiming::startLectureHour(state);
    SilentDialogs dialogs;
    NoPrograms launcher;
    Backdrop backdrop;
    PresentationOptions options;
    options.seed = 7;
    Presentation presentation(state, dialogs, &backdrop, options);
    PresentationToolbar toolbar(presentation, state, dialogs, launcher);
    BevelButton *sound = toolbar.findChild<BevelButton *>(ToolbarNames::Audio1Button);
    presentation.start(true, std::nullopt);
    Walker walker(presentation, state);
    for (int change = 1; change <= changes; ++change) {
        walker.step();
        if (change % 25 == 0 && sound)
            sound->click();
        settle();
        afterChange(change);
    }
    presentation.leave();
    settle();
}

// Reads the figures once the lecture has made its first changes.
std::function<void(int)> readAt(int mark, Figures &figures)
{
    return [mark, &figures](int change) {
        if (change == mark) {
            quieten();
            figures = measure();
        }
    };
}

void soak(const QString &folder, const QStringList &media, int changes, int autoShowSteps, Figures &first,
          Figures &last)
{
    SharedState state;
    prepareShow(folder, media, state);
    const int lastLectureChanges = std::min(ReadingMark, changes / 2);
    const int firstLectureChanges = changes - lastLectureChanges;
    const auto readFirst = readAt(std::min(ReadingMark, firstLectureChanges), first);
    lecture(state, firstLectureChanges, [&](int change) {
        readFirst(change);
        if (change % 2000 == 0)
            report("changes", change);
    });
    std::printf("first lecture done: %d changes\n", firstLectureChanges);
    std::fflush(stdout);
    quieten();
    runAutoShow(folder, autoShowSteps);
    quieten();
    lecture(state, lastLectureChanges, readAt(lastLectureChanges, last));
}

} // namespace

int main(int argc, char *argv[])
{
    MemoryPolicy::shareWorkerHeaps();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int changes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int autoShowSteps = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;
    QTemporaryDir folder;
    const QStringList media = makeMedia(folder.path());

    Figures first;
    Figures last;
    soak(folder.path(), media, changes, autoShowSteps, first, last);
    std::printf("heap in use first: %.1f MB last: %.1f MB\n", first.heapMb, last.heapMb);
    std::printf("soak changes: %d rss first: %.1f MB rss last: %.1f MB fds: %d -> %d threads: %d -> %d\n", changes,
                first.peakMb, last.peakMb, first.fds, last.fds, first.threads, last.threads);
    return 0;
}
