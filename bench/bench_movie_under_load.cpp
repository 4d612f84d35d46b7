// Plays a movie in the presentation's movie window while busy threads keep
// every core loaded, and counts the movie's frames that reach the screen.
// A movie that stops short of its end (a freeze) shows far fewer frames and
// never raises its end. Run it on a real display (e.g. Xvfb).
//
// Usage: bench_movie_under_load [busy threads (4)] [movie | 4k] [voice]
// Without a movie it plays the 10-second 320 x 240 test clip the build makes;
// "4k" plays what a phone records: 3840 x 2160 HEVC at 30 frames a second,
// 5 seconds, no sound (made in the temporary folder on the first run; the
// encoding takes a minute). "voice" (anywhere among the arguments) records
// the system's default input into a temporary file all the while, as a
// lecture with "Record My Voice" does (needs a sound server with an input,
// e.g. PulseAudio's null sink).

#include "media/voicerecorder.h"
#include "mediaviews/videoview.h"
#include "slidewindows/moviewindow.h"
#include "slidewindows/moviewindownames.h"
#include "state/sharedstate.h"

#include "busythreads.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdio>

namespace {

// Frames the movie holds, counted packet by packet: headers are not to be
// trusted (a remuxed AVI's counts frames that are not there).
int framesIn(const QString &path)
{
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return 0;
    int frames = 0;
    const int stream = avformat_find_stream_info(format, nullptr) < 0
                           ? -1
                           : av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    AVPacket *packet = av_packet_alloc();
    while (stream >= 0 && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream && packet->size > 0)
            ++frames;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return frames;
}

// The phone's movie, made once and kept in the temporary folder. A little
// noise makes it compress as camera pictures do, not as flat test colours.
QString phoneMovie()
{
    const QString path = QDir::temp().filePath(QStringLiteral("voskhorn-bench-hevc-3840x2160-30fps-5s.mp4"));
    if (QFile::exists(path))
        return path;
    std::fprintf(stderr, "making %s (once; about a minute)\n", qPrintable(path));
    const QString partial = path + QStringLiteral(".part.mp4");
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                  "testsrc2=size=3840x2160:rate=30:duration=5", "-vf", "noise=alls=8:allf=t", "-c:v", "libx265",
                  "-preset", "ultrafast", "-x265-params", "log-level=error", "-pix_fmt", "yuv420p", "-tag:v", "hvc1",
                  partial});
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0
        || !QFile::rename(partial, path)) {
        QFile::remove(partial);
        return {};
    }
    return path;
}

// Counts paints of the view that put a frame on screen it had not shown yet,
// the longest stretch between two of them, and when the first came after the
// start of `sincePlay`: how long a movie takes to start, apart from how long
// it lags at its end.
class ShownFrames : public QObject
{
public:
    ShownFrames(VideoView &view, const QElapsedTimer &sincePlay)
        : m_view(view)
        , m_sincePlay(sincePlay)
    {
        view.installEventFilter(this);
    }
    int count() const { return m_count; }
    qint64 longestGap() const { return m_longestGap; }
    qint64 firstAfter() const { return m_firstAfter; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const qint64 key = m_view.currentFrame().cacheKey();
        if (m_view.currentFrame().isNull() || key == m_lastKey)
            return false;
        m_lastKey = key;
        if (m_clock.isValid()) {
            m_longestGap = std::max(m_longestGap, m_clock.restart());
        } else {
            m_clock.start();
            m_firstAfter = m_sincePlay.elapsed();
        }
        ++m_count;
        return false;
    }

private:
    VideoView &m_view;
    const QElapsedTimer &m_sincePlay;
    qint64 m_firstAfter = -1;
    qint64 m_lastKey = 0;
    int m_count = 0;
    qint64 m_longestGap = 0;
    QElapsedTimer m_clock;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool recordVoice = arguments.removeAll(QStringLiteral("voice")) > 0;
    const int busy = arguments.isEmpty() ? 4 : arguments.first().toInt();
    QString movie = arguments.size() > 1 ? arguments.at(1) : QStringLiteral(BENCH_LOAD_MOVIE);
    if (movie == QLatin1String("4k"))
        movie = phoneMovie();
    const int total = framesIn(movie);
    if (total <= 0) {
        std::fprintf(stderr, "cannot read the frame count of %s\n", qPrintable(movie));
        return 2;
    }

    SharedState state;
    MovieWindow window(state);
    VideoView &view = *window.findChild<VideoView *>(MovieWindowNames::View);
    QElapsedTimer clock;
    ShownFrames shown(view, clock);
    bool ended = false;
    QObject::connect(&view, &VideoView::playingFinished, &application, [&] {
        ended = true;
        application.quit();
    });
    QObject::connect(&view, &VideoView::playbackFailed, &application, &QApplication::quit);
    // Twice the movie's length, and then some, is a freeze.
    QTimer::singleShot(total * 80 + 5000, &application, &QApplication::quit);

    QTemporaryDir voiceFolder;
    VoiceRecorder voice;
    double voiceSeconds = 0.0;
    QObject::connect(&voice, &VoiceRecorder::levelChanged, [&](float, double seconds) { voiceSeconds = seconds; });
    QObject::connect(&voice, &VoiceRecorder::failed, [](const QString &problem) {
        std::printf("voice recording failed: %s\n", qPrintable(problem));
    });
    if (recordVoice)
        voice.start(voiceFolder.filePath(QStringLiteral("voice.opus")), QByteArray());
    {
        BusyThreads load(busy);
        clock.start();
        window.playMovie(movie, 0);
        application.exec();
    }
    const qint64 elapsed = clock.elapsed();
    window.stopMovie();
    voice.stop();
    if (recordVoice)
        std::printf("voice recorded while the movie played: %.1f s\n", voiceSeconds);

    std::printf("movie frames shown: %d of %d under load: %d busy\n", shown.count(), total, busy);
    std::printf("  first frame after %lld ms, %s after %lld ms, longest gap between frames %lld ms\n",
                shown.firstAfter(), ended ? "ended" : "did NOT end (freeze)", elapsed, shown.longestGap());
    return ended ? 0 : 1;
}
