// Exporting a 10-minute lecture as a 1080p video: 20 picture slides, each
// arriving with a transition, 2 movies, 3 sound clips and a synthetic
// narration, a short beep at every slide change. The lecture is recorded
// as a slide show records it (its record and events), the narration made
// by ffmpeg, then the export runs once and its file is read back with
// libavformat: every beep's start against the first frame of its slide.
//
//   build/bench/bench_video_export [mp4|webm]
//
// Last line: export seconds: T lecture seconds: L ratio: R av drift max: D ms peak MB: M

#include "records/recordwriter.h"
#include "videoexport/videoencoding.h"
#include "videoexport/videoexporter.h"
#include "videoexport/videoexportwork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// The plan is 20 pictures of 28 seconds plus two movies of 20 seconds, so the lecture lasts 20 *
// 28 + 2 * 20 = 600 seconds, the figure later given to writer.end.
constexpr int Pictures = 20;
constexpr int PictureSeconds = 28;
constexpr int MovieSeconds = 20;
// The movies come after these pictures.
constexpr int MovieAfter[] = {5, 12};
// These are positions in the plan with movies counted, not picture numbers, because recordLecture
// compares them with i + 1; positions 2, 9 and 17 all fall on pictures.
constexpr int ClipSlides[] = {2, 9, 17};
// Beeps sit 20 or 28 seconds apart, far more than the quiet tenth of a second readBack needs
// between two beep starts.
constexpr int BeepMs = 60;

// One entry of the plan: a picture or movie file name, its start in ms from the lecture's
// beginning, and how many seconds it stays.
struct Stay
{
    QString name;
    qint64 startMs = 0;
    int seconds = 0;
    bool movie = false;
};

// Adds the flags for no stdin, errors only and overwriting to every call; waits with no time limit
// and succeeds only on exit code 0.
bool run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

// Lays entries end to end, putting a movie right after pictures 5 and 12, e.g. picture 6 starts at
// 5 * 28000 + 20000 = 160000 ms.
QList<Stay> lecturePlan()
{
    QList<Stay> stays;
    qint64 at = 0;
    for (int picture = 1; picture <= Pictures; ++picture) {
        // Zero-padded to two digits, so picture 3 becomes slide03.jpg.
        stays << Stay{QStringLiteral("slide%1.jpg").arg(picture, 2, 10, QLatin1Char('0')), at, PictureSeconds, false};
        at += PictureSeconds * 1000;
        if (std::find(std::begin(MovieAfter), std::end(MovieAfter), picture) != std::end(MovieAfter)) {
            // The movie is named after the picture before it, e.g. movie5.mp4.
            stays << Stay{QStringLiteral("movie%1.mp4").arg(picture), at, MovieSeconds, true};
            at += MovieSeconds * 1000;
        }
    }
    return stays;
}

// Writes each planned file into the show folder: a 1280x720 test movie with a 220 Hz tone, a
// labelled 1920x1080 JPEG per picture, and a 4-second 660 Hz WAV per clip slide; stops with false
// at the first failing ffmpeg call.
bool makeShow(const QString &folder, const QList<Stay> &stays)
{
    for (const Stay &stay : stays) {
        if (stay.movie) {
            if (!run({"-f", "lavfi", "-i", QStringLiteral("testsrc2=s=1280x720:r=30:d=%1").arg(MovieSeconds), "-f",
                      "lavfi", "-i", QStringLiteral("sine=f=220:d=%1").arg(MovieSeconds), "-c:v", "libx264",
                      "-preset", "ultrafast", "-c:a", "aac", "-shortest", folder + "/" + stay.name}))
                return false;
            continue;
        }
        QImage picture(1920, 1080, QImage::Format_RGB32);
        // The hue moves 7 degrees per second of start time, wrapped at 360, so neighbouring slides
        // differ; a start at 28 s gives hue 196.
        picture.fill(QColor::fromHsv(int(stay.startMs / 1000 * 7 % 360), 160, 220));
        QPainter painter(&picture);
        painter.setFont(QFont(QStringLiteral("Sans"), 80));
        painter.drawText(picture.rect(), Qt::AlignCenter, stay.name);
        painter.end();
        picture.save(folder + "/" + stay.name, "JPG", 90);
    }
    // The ".1" file named after the slide position is the same path recordLecture stores in that
    // slide's Clip event.
    for (const int slide : ClipSlides)
        if (!run({"-f", "lavfi", "-i", "sine=f=660:d=4", "-f", "wav",
                  folder + QStringLiteral("/slide%1.1").arg(slide, 2, 10, QLatin1Char('0'))}))
            return false;
    return true;
}

// Silence with a beep at every slide change.
bool makeNarration(const QString &path, const QList<Stay> &stays, qint64 lengthMs)
{
    // Each between() term is 1 only inside its 60 ms window, e.g. between(t,28,28.06) for the
    // second entry, so their sum gates the 1000 Hz sine to the start of every entry.
    QStringList beeps;
    for (const Stay &stay : stays)
        beeps << QStringLiteral("between(t,%1,%2)").arg(stay.startMs / 1000.0).arg((stay.startMs + BeepMs) / 1000.0);
    const QString expression = QStringLiteral("0.5*sin(2*PI*1000*t)*(%1)").arg(beeps.join('+'));
    // The narration covers the whole lecture at 48 kHz and is written where VideoExportWork
    // expects it for this record.
    return run({"-f", "lavfi", "-i", QStringLiteral("aevalsrc='%1':s=48000:d=%2").arg(expression).arg(lengthMs / 1000.0),
                "-c:a", "libopus", "-b:a", "64k", path});
}

// The record and events a slide show of the plan would have written.
QString recordLecture(const QString &recordsFolder, const QString &showFolder, const QList<Stay> &stays)
{
    // An empty returned path tells main the record could not be begun.
    RecordWriter writer;
    const QDateTime began(QDate(2026, 12, 14), QTime(9, 15));
    if (!writer.begin(recordsFolder, showFolder, began))
        return {};
    for (qsizetype i = 0; i < stays.size(); ++i) {
        const Stay &stay = stays.at(i);
        const int position = int(i) + 1;
        if (stay.movie) {
            // A movie gets start and stop events at its planned bounds in place of a transition.
            writer.addEvent({LectureEvent::Kind::MovieStarted, stay.startMs, position, stay.name, 0});
            writer.addEvent({LectureEvent::Kind::MovieStopped, stay.startMs + stay.seconds * 1000, position, stay.name, 0});
        } else {
            // The effect number cycles as 1 + (i * 7) % 60, so entry 0 gets 1 and entry 1 gets 8.
            writer.addEvent({LectureEvent::Kind::Transition, stay.startMs, position, QString::number(1 + i * 7 % 60), 1000});
        }
        // The clip starts three seconds into its slide.
        if (std::find(std::begin(ClipSlides), std::end(ClipSlides), position) != std::end(ClipSlides))
            writer.addEvent({LectureEvent::Kind::Clip, stay.startMs + 3000, position,
                             showFolder + QStringLiteral("/slide%1.1").arg(position, 2, 10, QLatin1Char('0')), 0});
        // Every entry, movies included, is also recorded as a slide with its wall-clock start and
        // its length in seconds.
        writer.addSlide({position, stay.name, began.addMSecs(stay.startMs), double(stay.seconds), 30,
                         RecordedSlide::Left::Next});
    }
    // The record ends where the last entry ends.
    writer.end(began.addMSecs(stays.last().startMs + stays.last().seconds * 1000), 600.0);
    return writer.path();
}

struct ReadBack
{
    // Video packet times in ms, sorted before return so driftMax can binary-search them.
    QList<qint64> frameMs;
    QList<qint64> loudMs;
};

// The video's frame times and the times of its loud samples' starts (a
// sample above half the beep after a quiet tenth of a second).
ReadBack readBack(const QString &path)
{
    ReadBack back;
    // On a file that cannot be opened or probed, both lists come back empty and driftMax reports
    // -1.
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, path.toLocal8Bit().constData(), nullptr, nullptr) < 0
        || avformat_find_stream_info(format, nullptr) < 0)
        return back;
    const AVCodec *decoder = nullptr;
    const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    AVCodecContext *codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(codec, format->streams[audio]->codecpar);
    codec->pkt_timebase = format->streams[audio]->time_base;
    // Only planar or packed float frames are scanned below; other sample formats are skipped.
    codec->request_sample_fmt = AV_SAMPLE_FMT_FLTP;
    avcodec_open2(codec, decoder, nullptr);
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    // Starts far back so the first loud sample always opens a beep.
    qint64 lastLoudSample = -1000000;
    const auto takeFrames = [&] {
        while (avcodec_receive_frame(codec, frame) == 0) {
            // The frame's first sample index, e.g. a timestamp of 28 s at 48000 Hz gives sample
            // 1344000.
            const qint64 first = av_rescale_q(frame->best_effort_timestamp, format->streams[audio]->time_base,
                                              AVRational{1, frame->sample_rate});
            const auto *samples = reinterpret_cast<const float *>(frame->extended_data[0]);
            // Packed float interleaves channels, so stepping by the channel count reads channel 0
            // only; planar data's first plane already is channel 0.
            const int step = frame->format == AV_SAMPLE_FMT_FLT ? frame->ch_layout.nb_channels : 1;
            const bool readable = frame->format == AV_SAMPLE_FMT_FLTP || frame->format == AV_SAMPLE_FMT_FLT;
            for (int i = 0; readable && i < frame->nb_samples; ++i) {
                // The clips and movies underneath stay below this.
                if (std::fabs(samples[i * step]) < 0.35f)
                    continue;
                const qint64 at = first + i;
                // A new beep needs more than sample_rate / 10 samples (4800 at 48 kHz) since the
                // last loud one; later loud samples in the same beep only move lastLoudSample.
                if (at - lastLoudSample > frame->sample_rate / 10)
                    back.loudMs << at * 1000 / frame->sample_rate;
                lastLoudSample = at;
            }
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == video)
            back.frameMs << av_rescale_q(packet->pts, format->streams[video]->time_base, AVRational{1, 1000});
        if (packet->stream_index == audio && avcodec_send_packet(codec, packet) >= 0)
            takeFrames();
        av_packet_unref(packet);
    }
    // The null packet drains the decoder so the last buffered frames are scanned too.
    avcodec_send_packet(codec, nullptr);
    takeFrames();
    std::sort(back.frameMs.begin(), back.frameMs.end());
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return back;
}

// For every slide change: its first frame against the beep nearest it.
qint64 driftMax(const ReadBack &back, const QList<Stay> &stays)
{
    qint64 worst = 0;
    for (const Stay &stay : stays) {
        // The first frame no earlier than 20 ms before the planned start counts as the slide's
        // first frame.
        const auto frame = std::lower_bound(back.frameMs.begin(), back.frameMs.end(), stay.startMs - 20);
        const auto beep = std::min_element(back.loudMs.begin(), back.loudMs.end(), [&stay](qint64 a, qint64 b) {
            return std::llabs(a - stay.startMs) < std::llabs(b - stay.startMs);
        });
        if (frame == back.frameMs.end() || beep == back.loudMs.end())
            return -1;
        worst = std::max(worst, std::llabs(*beep - *frame));
    }
    return worst;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is the peak resident size in kilobytes, so dividing by 1024 gives
    // megabytes.
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Only an exact first argument of webm selects WebM; anything else exports MP4.
    const bool webm = argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("webm");
    QTemporaryDir folder;
    const QString show = folder.filePath(QStringLiteral("Long Lecture"));
    QDir().mkpath(show);
    const QList<Stay> stays = lecturePlan();
    const qint64 lengthMs = stays.last().startMs + stays.last().seconds * 1000;
    std::printf("making the show, its movies and its narration ...\n");
    std::fflush(stdout);
    // The record comes before the narration because the narration's path is derived from the
    // record's path.
    const QString record = recordLecture(folder.filePath(QStringLiteral("Records")), show, stays);
    if (!makeShow(show, stays) || record.isEmpty()
        || !makeNarration(VideoExportWork::narrationOf(record), stays, lengthMs)) {
        std::fprintf(stderr, "the lecture could not be made\n");
        return 1;
    }
    std::optional<VideoExporter::Work> work = VideoExportWork::fromLecture(record, show);
    QString problem;
    VideoEncoding *encoding = VideoEncoding::instance(&problem);
    if (!work || !encoding) {
        std::fprintf(stderr, "nothing to export: %s\n", qPrintable(problem));
        return 1;
    }
    work->format.container = webm ? VideoFormat::Container::WebM : VideoFormat::Container::Mp4;
    work->format.size = QSize(1920, 1080);
    work->target = folder.filePath(QStringLiteral("lecture") + VideoFormat::extension(work->format.container));
    // Never set, so the export always runs to its end; the progress callback ignores its value.
    std::atomic_bool cancel{false};
    QElapsedTimer clock;
    clock.start();
    const VideoExporter::Outcome outcome = VideoExporter::run(*work, *encoding, cancel, [](double) {});
    // Only VideoExporter::run is timed, not making the lecture or reading it back.
    const double exportSeconds = double(clock.elapsed()) / 1000.0;
    if (!outcome.written) {
        std::fprintf(stderr, "the export failed: %s\n", qPrintable(outcome.error));
        return 1;
    }
    const ReadBack back = readBack(work->target);
    const double lectureSeconds = double(lengthMs) / 1000.0;
    std::printf("frames: %lld beeps heard: %lld of %lld\n", qint64(back.frameMs.size()), qint64(back.loudMs.size()),
                qint64(stays.size()));
    std::printf("export seconds: %.1f lecture seconds: %.0f ratio: %.3f av drift max: %lld ms peak MB: %.0f\n",
                exportSeconds, lectureSeconds, exportSeconds / lectureSeconds, driftMax(back, stays), peakMegabytes());
    return 0;
}
