/*
 * Writes a timeline's video. run turns down an empty timeline and makes a temporary file beside
 * the target. It lets encode fill that file and renames it onto the target only when all of it was
 * written; otherwise it removes it. encode opens the writer with chapters added, then walks the
 * schedule's frame times. Before each picture it sends the mixed sound up to that time, so sound
 * and pictures reach the writer in time order.
 */
#include "videoexport/videoexporter.h"

#include "videoexport/framecomposer.h"
#include "videoexport/frameschedule.h"
#include "videoexport/soundmix.h"
#include "videoexport/videochapters.h"
#include "videoexport/videoencoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Sound goes to the encoder in pieces no longer than this, so that a long
// still slide does not gather its whole sound at once.
constexpr qint64 SoundPieceMs = 1000;

} // namespace

VideoExporter::Outcome VideoExporter::run(const Work &work, VideoEncoding &encoding, const std::atomic_bool &cancel,
                                          const Progress &progress)
{
    Outcome outcome;
    if (work.timeline.lengthMs <= 0) {
        outcome.error = QStringLiteral("There is no slide to make a video of.");
        return outcome;
    }
    const QString temporary = temporaryBeside(work.target, &outcome.error);
    if (temporary.isEmpty())
        return outcome;
    outcome = encode(work, encoding, temporary, cancel, progress);
    // A failed rename turns a written video into an error, with the reason from errno, so the
    // temporary file is removed below.
    if (outcome.written && std::rename(QFile::encodeName(temporary).constData(),
                                       QFile::encodeName(work.target).constData()) != 0) {
        outcome.written = false;
        outcome.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(work.target),
                                                     QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!outcome.written)
        QFile::remove(temporary);
    return outcome;
}

VideoExporter::Outcome VideoExporter::encode(const Work &work, VideoEncoding &encoding, const QString &path,
                                             const std::atomic_bool &cancel, const Progress &progress)
{
    Outcome outcome;
    // A copy, so the chapters are added without changing the work.
    VideoFormat format = work.format;
    format.chapters = VideoChapters::of(work.timeline, work.showFolder);
    const std::unique_ptr<VideoWriter> writer = encoding.writer();
    if (!writer->open(path, format)) {
        outcome.error = writer->error();
        return outcome;
    }
    const FrameSchedule schedule(work.timeline, format.framesPerSecond);
    FrameComposer composer(work.timeline, work.showFolder, format.size, work.textSlides, encoding);
    SoundMix sound(work.timeline, work.showFolder, work.narrationPath, encoding, format.sampleRate, format.channels);
    qint64 soundMadeMs = 0;
    // Sends sound in steps of at most SoundPieceMs up to ms: with 0 made and ms 2500 it asks the
    // mix up to 1000, 2000 and 2500, in three writes.
    const auto soundUntil = [&](qint64 ms) {
        for (; soundMadeMs < ms; soundMadeMs = std::min(ms, soundMadeMs + SoundPieceMs))
            if (!writer->writeSound(sound.until(std::min(ms, soundMadeMs + SoundPieceMs))))
                return false;
        return true;
    };
    // Held to at least 1 so the fraction never divides by zero; progress is each frame's time over
    // the schedule's end.
    const double length = double(std::max<qint64>(1, schedule.endMs()));
    for (const qint64 ms : schedule.frames()) {
        if (cancel) {
            outcome.cancelled = true;
            return outcome;
        }
        // Sound is sent up to the frame's time before the picture, since the writer takes both in
        // the order of their times.
        if (!soundUntil(ms) || !writer->writePicture(composer.compose(work.timeline.contentAt(ms)), ms)) {
            outcome.error = writer->error();
            return outcome;
        }
        progress(double(ms) / length);
    }
    if (cancel) {
        outcome.cancelled = true;
        return outcome;
    }
    // Sound is sent to the timeline's full length even past the last frame; finish then holds the
    // last picture until the schedule's end.
    if (!soundUntil(work.timeline.lengthMs) || !writer->finish(schedule.endMs())) {
        outcome.error = writer->error();
        return outcome;
    }
    progress(1.0);
    outcome.written = true;
    return outcome;
}

// In the target's folder, so that the finished video takes its name in one
// step; hidden, so that a file manager does not offer a video being made.
QString VideoExporter::temporaryBeside(const QString &target, QString *error)
{
    const QFileInfo info(target);
    // QTemporaryFile replaces XXXXXX with a unique part: a target named talk.mp4 gets .talk.mp4.
    // followed by six unique characters and .part.
    QTemporaryFile file(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.part").arg(info.fileName())));
    // Kept after this object goes, since encode opens it by name and run renames or removes it.
    file.setAutoRemove(false);
    if (!file.open()) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(info.absolutePath()), file.errorString());
        return QString();
    }
    return file.fileName();
}
