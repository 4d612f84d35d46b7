// The media engine on a 640 x 480, 25 frames a second, 20-second clip with
// sound, as MJPEG with PCM in AVI and as H.264 with AAC in MP4:
//   - how soon a video view shows the first frame after the play command
//     (20 plays of each clip);
//   - the processor time the engine spends per second of movie while it
//     plays the clip at its own pace into a 640 x 480 picture, against
//     FFmpeg's own command-line tool paced at real time in the same run
//     (`ffmpeg -re -threads 1 -i CLIP -vf scale=640:480 -f null -`: the same
//     clip decoded and scaled to the same size, shown nowhere), which the
//     engine, though it also paints and plays the sound, should not exceed;
//     and, for information only, against the floor: the same clip decoded
//     and converted to the same pictures and sound by a bare loop over
//     FFmpeg's libraries, flat out and paced at the clip's frame rate;
//   - how far the picture handed to the user-interface thread is from the
//     clip's clock (the sound's, with a sound output) when it arrives there.
// The last line sums it up.
//
// Usage: bench_media [clip...]   (without clips: the two the build makes)

#include "media/mediaclip.h"
#include "mediaviews/videoview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QTimer>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {
constexpr int FirstFramePlays = 20;
constexpr int Width = 640;
constexpr int Height = 480;

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// Processor time of the children this process has waited for.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double percentile95(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

// Runs the event loop until `done` holds, looking every `everyMs`.
void waitFor(const std::function<bool()> &done, int limitMs, int everyMs)
{
    QElapsedTimer limit;
    limit.start();
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || limit.elapsed() >= limitMs)
            loop.quit();
    });
    look.start(everyMs);
    loop.exec();
}

// Play to the first frame shown, in a view at the clip's size.
std::vector<double> firstFrameTimes(const QString &clip)
{
    VideoView view;
    view.resize(Width, Height);
    view.setTransitionDuration(0);
    view.show();
    std::vector<double> times;
    bool shown = false;
    QObject::connect(&view, &VideoView::notification, &view, [&] { shown = true; });
    for (int play = 0; play < FirstFramePlays; ++play) {
        shown = false;
        view.setFileName(clip);
        QElapsedTimer elapsed;
        elapsed.start();
        view.perform(VideoView::Command::Play);
        waitFor([&] { return shown; }, 10000, 1);
        times.push_back(elapsed.nsecsElapsed() / 1e6);
        view.perform(VideoView::Command::Close);
    }
    return times;
}

struct EngineRun {
    double cpuMs = 0;
    double movieSeconds = 0;
    std::vector<double> offsetsMs;
};

// The whole clip at its own pace; each picture is taken on this thread as a
// view takes it, and its distance from the clock noted on arrival.
EngineRun playThrough(const QString &clip)
{
    MediaClip player(MediaClip::Content::MovieAndSound);
    player.setPictureBounds(QSize(Width, Height), Qt::KeepAspectRatio);
    QMutex mutex;
    struct Handed {
        qint64 start;
        qint64 clock;
        QElapsedTimer since;
    };
    std::vector<Handed> handed;
    player.setWatcher([&](const MediaClip::Shown &shown) {
        QMutexLocker locker(&mutex);
        handed.push_back({shown.start, shown.clock, {}});
        handed.back().since.start();
    });
    EngineRun run;
    qint64 lastStart = 0;
    QObject::connect(&player, &MediaClip::pictureReady, &player, [&] {
        if (player.takePicture().isNull())
            return;
        QMutexLocker locker(&mutex);
        const Handed &newest = handed.back();
        const double clockNow = (newest.clock + newest.since.nsecsElapsed() / 1000) / 1000.0;
        run.offsetsMs.push_back(std::abs(clockNow - newest.start / 1000.0));
        lastStart = newest.start;
    });
    bool finished = false;
    QObject::connect(&player, &MediaClip::finished, &player, [&] { finished = true; });
    const double cpuBefore = processCpuMs();
    player.play(clip);
    waitFor([&] { return finished; }, 120000, 100);
    run.cpuMs = processCpuMs() - cpuBefore;
    run.movieSeconds = (lastStart + 40000) / 1e6;
    return run;
}

// FFmpeg's command-line tool playing the clip as a player would, at real time
// on one decoding thread, its pictures scaled to the engine's size and shown
// nowhere. Negative when it cannot run.
double ffmpegCpuMs(const QString &clip)
{
    const double before = childrenCpuMs();
    QProcess ffmpeg;
    ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                                            QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-re"),
                                            QStringLiteral("-threads"), QStringLiteral("1"), QStringLiteral("-i"), clip,
                                            QStringLiteral("-vf"), QStringLiteral("scale=%1:%2").arg(Width).arg(Height),
                                            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg did not play %s: %s\n", qPrintable(clip),
                     qPrintable(QString::fromLocal8Bit(ffmpeg.readAllStandardError()).trimmed()));
        return -1;
    }
    return childrenCpuMs() - before;
}

enum class Pace { FastAsItGoes, FrameRate };

// The floor: every frame decoded and converted to a 640 x 480 RGB32 picture,
// the sound decoded and converted to 16-bit stereo at its own rate, as fast
// as it goes, one thread.
//
// Paced at the clip's frame rate (a sleep of one frame's time after each
// picture) the same loop shows what waking up for every frame costs on the
// machine at hand, apart from anything the engine does.
double bareLoopCpuMs(const QString &clip, Pace pace)
{
    const double cpuBefore = processCpuMs();
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, clip.toUtf8().constData(), nullptr, nullptr) < 0)
        return -1;
    avformat_find_stream_info(format, nullptr);
    AVCodecContext *codecs[2] = {nullptr, nullptr};
    int streams[2] = {-1, -1};
    for (int kind = 0; kind < 2; ++kind) {
        const AVCodec *decoder = nullptr;
        streams[kind] = av_find_best_stream(format, kind == 0 ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO, -1, -1,
                                            &decoder, 0);
        if (streams[kind] < 0)
            continue;
        codecs[kind] = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(codecs[kind], format->streams[streams[kind]]->codecpar);
        codecs[kind]->thread_count = 1;
        avcodec_open2(codecs[kind], decoder, nullptr);
    }
    const AVRational rate =
        streams[0] < 0 ? AVRational{0, 1} : av_guess_frame_rate(format, format->streams[streams[0]], nullptr);
    const std::chrono::microseconds frameTime(rate.num > 0 ? av_rescale_q(1, av_inv_q(rate), AV_TIME_BASE_Q) : 0);
    SwsContext *scaler = nullptr;
    SwrContext *resampler = nullptr;
    std::vector<uint8_t> picture(Width * Height * 4);
    std::vector<uint8_t> sound(1 << 20);
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    auto drain = [&](int kind) {
        while (avcodec_receive_frame(codecs[kind], frame) == 0) {
            if (kind == 0) {
                scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format),
                                              Width, Height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr,
                                              nullptr);
                uint8_t *target[4] = {picture.data(), nullptr, nullptr, nullptr};
                const int lines[4] = {Width * 4, 0, 0, 0};
                sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, target, lines);
                if (pace == Pace::FrameRate)
                    std::this_thread::sleep_for(frameTime);
            } else {
                if (!resampler) {
                    AVChannelLayout stereo{};
                    av_channel_layout_default(&stereo, 2);
                    swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, frame->sample_rate,
                                        &frame->ch_layout, AVSampleFormat(frame->format), frame->sample_rate, 0,
                                        nullptr);
                    swr_init(resampler);
                }
                uint8_t *target = sound.data();
                swr_convert(resampler, &target, int(sound.size() / 4),
                            const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
            }
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        for (int kind = 0; kind < 2; ++kind)
            if (codecs[kind] && packet->stream_index == streams[kind]) {
                avcodec_send_packet(codecs[kind], packet);
                drain(kind);
            }
        av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    swr_free(&resampler);
    sws_freeContext(scaler);
    for (AVCodecContext *&codec : codecs)
        avcodec_free_context(&codec);
    avformat_close_input(&format);
    return processCpuMs() - cpuBefore;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList clips = application.arguments().mid(1);
    if (clips.isEmpty())
        clips = {QStringLiteral(BENCH_MEDIA_MJPEG), QStringLiteral(BENCH_MEDIA_H264)};

    std::vector<double> firstFrames;
    std::vector<double> offsets;
    double engineCpu = 0;
    double ffmpegCpu = 0;
    double floorCpu = 0;
    double movieSeconds = 0;
    for (const QString &clip : clips) {
        const std::vector<double> times = firstFrameTimes(clip);
        firstFrames.insert(firstFrames.end(), times.begin(), times.end());
        const EngineRun run = playThrough(clip);
        const double ffmpeg = ffmpegCpuMs(clip);
        const double floor = bareLoopCpuMs(clip, Pace::FastAsItGoes);
        const double pacedFloor = bareLoopCpuMs(clip, Pace::FrameRate);
        offsets.insert(offsets.end(), run.offsetsMs.begin(), run.offsetsMs.end());
        engineCpu += run.cpuMs;
        ffmpegCpu += ffmpeg;
        floorCpu += floor;
        movieSeconds += run.movieSeconds;
        std::printf("%s: first frame p95 %.1f ms; %.1f s played, %zu pictures; cpu %.0f ms, ffmpeg -re %.0f ms "
                    "(engine/ffmpeg %.2f); for information only: floor %.0f ms (%.0f ms paced at its frame "
                    "rate); av offset p95 %.1f ms\n",
                    qPrintable(clip.section(QLatin1Char('/'), -1)), percentile95(times), run.movieSeconds,
                    run.offsetsMs.size(), run.cpuMs, ffmpeg, run.cpuMs / ffmpeg, floor, pacedFloor,
                    percentile95(run.offsetsMs));
        std::fflush(stdout);
    }
    std::printf("first frame p95: %.1f ms cpu per movie second: %.1f ms ffmpeg -re: %.1f ms engine/ffmpeg: %.2f "
                "floor: %.1f ms av offset p95: %.1f ms\n",
                percentile95(firstFrames), engineCpu / movieSeconds, ffmpegCpu / movieSeconds, engineCpu / ffmpegCpu,
                floorCpu / movieSeconds, percentile95(offsets));
    return 0;
}
