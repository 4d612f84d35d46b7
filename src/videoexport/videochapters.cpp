/*
 * Builds the chapter list from the timeline's slide stays, each titled from its slide's file.
 */
#include "videoexport/videochapters.h"

#include "platform/caseblindlookup.h"
#include "show/slidekind.h"
#include "slidewindows/textslidefile.h"
#include "videoexport/lecturetimeline.h"

#include <QFileInfo>

QList<VideoChapter> VideoChapters::of(const LectureTimeline &timeline, const QString &showFolder)
{
    QList<VideoChapter> chapters;
    for (const LectureTimeline::Slide &slide : timeline.slides)
        if (slide.endMs > slide.startMs)
            chapters << VideoChapter{slide.startMs, slide.endMs, titleOf(slide.name, showFolder)};
    return chapters;
}

QString VideoChapters::titleOf(const QString &slideName, const QString &showFolder)
{
    // A text slide is read from the show folder with its name matched whatever its case; an empty
    // first caption line, or any other kind of slide, falls back to the name with its folders cut
    // off.
    if (SlideKindOf(slideName) == SlideKind::Text) {
        const TextSlideFile file = TextSlideFile::read(CaseBlindLookup::path(showFolder, slideName));
        const QString firstLine = file.caption().section(QLatin1Char('\n'), 0, 0).trimmed();
        if (!firstLine.isEmpty())
            return firstLine;
    }
    return QFileInfo(slideName).fileName();
}
