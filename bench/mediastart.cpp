// Measures how soon the media controls answer: from the play command to the
// video view's notification for each movie given, and from the play command
// to the sound player's end-of-clip event for a sound clip. Prints medians
// over several runs. Usage: bench_mediastart <clip.wav> <movie.avi>...
#include "mediaviews/soundplayer.h"
#include "mediaviews/videoview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int runs = 7;
constexpr int giveUpMilliseconds = 15000;

// Runs `start`, then waits for `signal` of `sender`; the time in ms, or -1.
template<typename Sender, typename Signal, typename Start>
qint64 timeUntil(Sender *sender, Signal signal, Start start)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(giveUpMilliseconds, &loop, [&loop] { loop.exit(1); });
    QElapsedTimer clock;
    clock.start();
    start();
    return loop.exec() == 0 ? clock.elapsed() : -1;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void report(const QString &what, const QList<qint64> &times)
{
    std::printf("%-40s median %5lld ms  (min %lld, max %lld, %lld runs)\n", qPrintable(what),
                median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), qint64(times.size()));
}
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: bench_mediastart <clip.wav> <movie.avi>...\n");
        return 2;
    }

    SoundPlayer player;
    player.setFileName(arguments.first());
    QList<qint64> soundTimes;
    for (int run = 0; run < runs; ++run)
        soundTimes << timeUntil(&player, &SoundPlayer::playingFinished, [&] { player.setPlayCommand(SoundPlayer::Play); });
    report("play to end, " + QFileInfo(arguments.first()).fileName(), soundTimes);

    for (const QString &movie : arguments.mid(1)) {
        QList<qint64> movieTimes;
        for (int run = 0; run < runs; ++run) {
            VideoView view;
            view.resize(320, 240);
            view.setFileName(movie);
            movieTimes << timeUntil(&view, &VideoView::notification, [&] { view.setPlayCommand(VideoView::Play); });
            view.setPlayCommand(VideoView::Stop);
            view.setPlayCommand(VideoView::Close);
        }
        report("play to first frame, " + QFileInfo(movie).fileName(), movieTimes);
    }
    return 0;
}
