// Plays a movie in the presentation's movie window while busy threads keep
// every core loaded, and counts the movie's frames that reach the screen.
// A movie that stops short of its end (a freeze) shows far fewer frames and
// never raises its end. Run it on a real display (e.g. Xvfb).
//
// Usage: bench_movie_under_load [busy threads (4)] [movie.avi]
// Without a movie it plays the 10-second 320 x 240 test clip the build makes.

#include "controls/videoview.h"
#include "presentation/moviewindow.h"
#include "presentation/moviewindownames.h"
#include "state/sharedstate.h"

#include "busythreads.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

// Frames the movie holds, from the total in its AVI main header.
int framesInAvi(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(4096);
    const qsizetype header = head.indexOf("avih");
    constexpr int totalFramesOffset = 8 + 16;
    if (header < 0 || header + totalFramesOffset + 4 > head.size())
        return 0;
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData() + header + totalFramesOffset);
    return int(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint(bytes[3]) << 24);
}

// Counts paints of the view that put a frame on screen it had not shown yet,
// and the longest stretch between two of them.
class ShownFrames : public QObject
{
public:
    explicit ShownFrames(VideoView &view)
        : m_view(view)
    {
        view.installEventFilter(this);
    }
    int count() const { return m_count; }
    qint64 longestGap() const { return m_longestGap; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const qint64 key = m_view.currentFrame().cacheKey();
        if (m_view.currentFrame().isNull() || key == m_lastKey)
            return false;
        m_lastKey = key;
        if (m_clock.isValid())
            m_longestGap = std::max(m_longestGap, m_clock.restart());
        else
            m_clock.start();
        ++m_count;
        return false;
    }

private:
    VideoView &m_view;
    qint64 m_lastKey = 0;
    int m_count = 0;
    qint64 m_longestGap = 0;
    QElapsedTimer m_clock;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const int busy = arguments.isEmpty() ? 4 : arguments.first().toInt();
    const QString movie = arguments.size() > 1 ? arguments.at(1) : QStringLiteral(BENCH_LOAD_MOVIE);
    const int total = framesInAvi(movie);
    if (total <= 0) {
        std::fprintf(stderr, "cannot read the frame count of %s\n", qPrintable(movie));
        return 2;
    }

    SharedState state;
    MovieWindow window(state);
    VideoView &view = *window.findChild<VideoView *>(MovieWindowNames::View);
    ShownFrames shown(view);
    bool ended = false;
    QObject::connect(&view, &VideoView::playingFinished, &application, [&] {
        ended = true;
        application.quit();
    });
    QObject::connect(&view, &VideoView::playbackFailed, &application, &QApplication::quit);
    // Twice the movie's length, and then some, is a freeze.
    QTimer::singleShot(total * 80 + 5000, &application, &QApplication::quit);

    QElapsedTimer clock;
    {
        BusyThreads load(busy);
        clock.start();
        window.playMovie(movie, 0);
        application.exec();
    }
    const qint64 elapsed = clock.elapsed();
    window.stopMovie();

    std::printf("movie frames shown: %d of %d under load: %d busy\n", shown.count(), total, busy);
    std::printf("  %s after %lld ms, longest gap between frames %lld ms\n",
                ended ? "ended" : "did NOT end (freeze)", elapsed, shown.longestGap());
    return ended ? 0 : 1;
}
