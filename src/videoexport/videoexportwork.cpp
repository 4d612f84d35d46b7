#include "videoexport/videoexportwork.h"

#include "presentation/effectlist.h"
#include "presentation/lecturetiming.h"
#include "records/lectureevents.h"
#include "records/lecturerecord.h"
#include "records/recordfiles.h"
#include "transitions/transitiontiming.h"

#include <QDir>
#include <QRandomGenerator>

std::optional<VideoExporter::Work> VideoExportWork::fromLecture(const QString &recordPath,
                                                                const QString &fallbackShowFolder)
{
    const std::optional<LectureRecord> record = LectureRecord::read(recordPath);
    if (!record || record->slides.isEmpty())
        return std::nullopt;
    VideoExporter::Work work;
    work.timeline = LectureTimeline::fromRecord(*record, LectureEvents::readBeside(recordPath));
    // The record names its folder without the closing separator the slide
    // names are joined to.
    work.showFolder = !record->showFolder.isEmpty() && QDir(record->showFolder).exists()
        ? QDir(record->showFolder).path() + QDir::separator()
        : fallbackShowFolder;
    work.narrationPath = narrationOf(recordPath);
    return work;
}

QString VideoExportWork::narrationOf(const QString &recordPath)
{
    return RecordFiles::besideRecord(recordPath, QStringLiteral(".opus"));
}

VideoExporter::Work VideoExportWork::fromShow(const QString &showFolder, const QStringList &slideNames,
                                              int secondsEach)
{
    const int seconds = secondsEach > 0 ? secondsEach : shareOfTheHour(int(slideNames.size()));
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    EffectList effects;
    effects.build(random);
    VideoExporter::Work work;
    work.showFolder = showFolder;
    work.timeline = LectureTimeline::fromSlides(
        slideNames, QList<int>(slideNames.size(), seconds),
        [&effects](int slide) { return effects.effectForSlide(slide); },
        [](int effect) { return TransitionTiming::durationMs(effect, EffectList::speedFor(effect)); });
    return work;
}

int VideoExportWork::shareOfTheHour(int slideCount)
{
    return slideCount > 0 ? std::max(1, int(LectureTiming::LectureSeconds) / slideCount) : 0;
}
