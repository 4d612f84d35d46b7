// Gives a video view a new movie over and over while the old one's frames are
// still arriving, as a lecturer stepping quickly through movie slides does,
// with busy threads loading every core. Each change stops and closes the
// movie on screen and plays the next one, after a short, varying moment of
// the event loop, so the changes meet the decoder in every state: starting
// up, handing over its first frame, streaming. A view that hangs in a change
// stops counting; after half a minute without progress the watchdog reports
// the hang, gives a debugger a minute to attach, and ends the program. A
// change whose calls take longer than a second counts as a hang too. The
// threads and file descriptors of the process are counted before the first
// change and after the last movie closed: the two must match.
//
// Usage: bench_movie_switch [changes (3000)] [busy threads (4)] [movie.avi]
// Without a movie it plays the 10-second 320 x 240 test clip the build makes.

#include "mediaviews/videoview.h"

#include "busythreads.h"
#include "processcounts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

constexpr std::chrono::seconds StallLimit(30);
constexpr std::chrono::seconds DebuggerGrace(60);
// The longest moment the event loop runs between two changes (ms).
constexpr int LongestDwellMs = 60;
// A change that keeps the user-interface thread longer than this hangs (ms).
constexpr qint64 HangMs = 1000;

// Ends the program when the count of changes stands still for too long: the
// user-interface thread is stuck in a change and will not come back.
class Watchdog
{
public:
    explicit Watchdog(const std::atomic<int> &changes)
        : m_thread([this, &changes] { watch(changes); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

private:
    void watch(const std::atomic<int> &changes)
    {
        std::unique_lock lock(m_mutex);
        int last = -1;
        while (!m_wake.wait_for(lock, StallLimit, [this] { return m_done; })) {
            const int now = changes.load();
            if (now == last) {
                std::printf("HANG: no change for %lld s after %d changes (process %lld)\n",
                            static_cast<long long>(StallLimit.count()), now,
                            static_cast<long long>(QCoreApplication::applicationPid()));
                std::fflush(stdout);
                std::this_thread::sleep_for(DebuggerGrace);
                std::_Exit(3);
            }
            last = now;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const int changes = arguments.isEmpty() ? 3000 : arguments.at(0).toInt();
    const int busy = arguments.size() > 1 ? arguments.at(1).toInt() : 4;
    const QString movie = arguments.size() > 2 ? arguments.at(2) : QStringLiteral(BENCH_LOAD_MOVIE);

    VideoView view;
    view.resize(320, 240);
    view.show();
    view.setTransitionDuration(0);
    int firstFrames = 0;
    int failures = 0;
    QObject::connect(&view, &VideoView::notification, &view, [&] { ++firstFrames; });
    QObject::connect(&view, &VideoView::playbackFailed, &view, [&] { ++failures; });

    std::atomic<int> done = 0;
    int hangs = 0;
    QRandomGenerator dwell(7);
    QElapsedTimer clock;
    const int threadsBefore = processThreads();
    const int fdsBefore = processFileDescriptors();
    {
        BusyThreads load(busy);
        Watchdog watchdog(done);
        clock.start();
        while (done < changes) {
            QElapsedTimer change;
            change.start();
            view.perform(VideoView::Command::Stop);
            view.perform(VideoView::Command::Close);
            view.setFileName(movie);
            view.perform(VideoView::Command::Play);
            if (change.elapsed() > HangMs)
                ++hangs;
            runEventLoopFor(int(dwell.bounded(LongestDwellMs + 1)));
            ++done;
            if (done % 500 == 0) {
                std::printf("changes: %d\n", done.load());
                std::fflush(stdout);
            }
        }
    }
    view.perform(VideoView::Command::Close);
    // What the last change left for the event loop settles before counting.
    runEventLoopFor(LongestDwellMs);
    std::printf("movie changes: %d in %lld ms under load: %d busy; first frames shown: %d, failed starts: %d\n",
                changes, clock.elapsed(), busy, firstFrames, failures);
    std::printf("movie switches: %d hangs: %d threads: %d -> %d fds: %d -> %d\n", changes, hangs, threadsBefore,
                processThreads(), fdsBefore, processFileDescriptors());
    return 0;
}
