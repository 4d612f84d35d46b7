/*
 * Builds the VideoExporter::Work an export runs from, either from a saved lecture record or from a
 * show's slide list. fromLecture reads the record and its events into a timeline, picks the show
 * folder and attaches the narration from narrationOf. fromShow times every slide alike, draws
 * transitions from a freshly built EffectList, then addKeptDrawings stacks each slide's saved ink
 * strokes over its whole stay on screen.
 */
#include "videoexport/videoexportwork.h"

#include "platform/caseblindlookup.h"
#include "presentation/effectlist.h"
#include "presentation/lecturetiming.h"
#include "records/lectureevents.h"
#include "records/lecturerecord.h"
#include "records/recordfiles.h"
#include "show/inkfile.h"
#include "transitions/transitiontiming.h"

#include <QDir>
#include <QRandomGenerator>

std::optional<VideoExporter::Work> VideoExportWork::fromLecture(const QString &recordPath,
                                                                const QString &fallbackShowFolder)
{
    // A record with no slides gives nothing to export, so it is refused like an unreadable one.
    const std::optional<LectureRecord> record = LectureRecord::read(recordPath);
    if (!record || record->slides.isEmpty())
        return std::nullopt;
    VideoExporter::Work work;
    // Events are read from the file kept beside the record, not from the record itself.
    work.timeline = LectureTimeline::fromRecord(*record, LectureEvents::readBeside(recordPath));
    // The record names its folder without the closing separator the slide
    // names are joined to.
    work.showFolder = !record->showFolder.isEmpty() && QDir(record->showFolder).exists()
        ? QDir(record->showFolder).path() + QDir::separator()
        : fallbackShowFolder;
    // Empty when no voice was recorded, leaving the export silent.
    work.narrationPath = narrationOf(recordPath);
    return work;
}

QString VideoExportWork::narrationOf(const QString &recordPath)
{
    return RecordFiles::hasVoice(recordPath) ? RecordFiles::voiceOf(recordPath) : QString();
}

VideoExporter::Work VideoExportWork::fromShow(const QString &showFolder, const QStringList &slideNames,
                                              int secondsEach)
{
    // A positive secondsEach wins; zero or a negative value falls back to an even share of the
    // lecture.
    const int seconds = secondsEach > 0 ? secondsEach : shareOfTheHour(int(slideNames.size()));
    // Seeded anew on each call, so the effects chosen are not tied to any earlier export.
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    EffectList effects;
    effects.build(random);
    VideoExporter::Work work;
    work.showFolder = showFolder;
    // Every slide gets the same length; each slide's effect comes from the list, and each
    // transition lasts as long as TransitionTiming gives for that effect at its list speed.
    work.timeline = LectureTimeline::fromSlides(
        slideNames, QList<int>(slideNames.size(), seconds),
        [&effects](int slide) { return effects.effectForSlide(slide); },
        [](int effect) { return TransitionTiming::durationMs(effect, EffectList::speedFor(effect)); });
    addKeptDrawings(work.timeline, showFolder);
    return work;
}

// A drawing that cannot be read leaves its slide without one, as the
// editor shows it.
void VideoExportWork::addKeptDrawings(LectureTimeline &timeline, const QString &showFolder)
{
    for (qsizetype stay = 0; stay < timeline.slides.size(); ++stay) {
        LectureTimeline::Slide &slide = timeline.slides[stay];
        // Each slide is drawn on the sheet numbered by its place in the timeline.
        slide.sheet = int(stay);
        // The drawing is looked for beside the slide's file as CaseBlindLookup resolves it in
        // showFolder.
        const InkFile::Contents kept = InkFile::read(InkFile::pathFor(CaseBlindLookup::path(showFolder, slide.name)));
        // Every stroke spans its slide from startMs to endMs, so the drawing shows for the whole
        // stay.
        for (const InkStroke &stroke : kept.strokes)
            timeline.strokes << LectureTimeline::Stroke{int(stay), stroke, slide.startMs, slide.startMs, slide.endMs,
                                                        true};
    }
}

int VideoExportWork::shareOfTheHour(int slideCount)
{
    // Integer division rounds down; max(1, …) keeps each slide at least one second when slides
    // outnumber the seconds, and no slides give 0.
    return slideCount > 0 ? std::max(1, int(LectureTiming::LectureSeconds) / slideCount) : 0;
}
