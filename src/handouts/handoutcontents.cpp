/*
 * Builds HandoutSlide records from slide names. kindOf maps the show's slide kinds onto the
 * handout's kinds, and slide fills in the resolved path, the speaker notes and the ink strokes.
 * ofShow keeps every listed name in list order, while ofLecture walks a lecture record and skips
 * empty names and repeats.
 */
#include "handouts/handoutcontents.h"

#include "records/lecturerecord.h"
#include "show/inkfile.h"
#include "show/slidekind.h"
#include "show/speakernotes.h"
#include "slidewindows/textslide.h"

#include <QDir>
#include <QSet>

namespace {

HandoutSlide::Kind kindOf(const QString &name)
{
    switch (SlideKindOf(name)) {
    case SlideKind::TargaPicture:
        return HandoutSlide::Kind::TargaPicture;
    case SlideKind::Movie:
        return HandoutSlide::Kind::Movie;
    case SlideKind::Text:
        return HandoutSlide::Kind::Text;
    case SlideKind::Picture:
        break;
    }
    // Picture falls through the switch to here.
    return HandoutSlide::Kind::Picture;
}

} // namespace

HandoutSlide HandoutContents::slide(const QString &showDir, const QString &name)
{
    HandoutSlide slide;
    slide.kind = kindOf(name);
    slide.name = name;
    // The ink below is read beside this resolved path, and only when the path is not empty.
    slide.path = TextSlide::resolvedPath(name, showDir);
    slide.notes = SpeakerNotes::read(showDir, name);
    // A drawing that cannot be read leaves the slide without one; the
    // presentation tells the lecturer about it.
    if (!slide.path.isEmpty())
        slide.ink = InkFile::read(InkFile::pathFor(slide.path)).strokes;
    return slide;
}

QList<HandoutSlide> HandoutContents::ofShow(const QString &showDir, const QStringList &slideNames)
{
    QList<HandoutSlide> slides;
    for (const QString &name : slideNames)
        slides.append(slide(showDir, name));
    return slides;
}

QList<HandoutSlide> HandoutContents::ofLecture(const LectureRecord &record, const QString &showDir)
{
    // A separator is appended so the folder ends with one, as showDir does.
    const QString folder = record.showFolder.isEmpty() ? showDir : QDir(record.showFolder).path() + QDir::separator();
    QList<HandoutSlide> slides;
    QSet<QString> seen;
    for (const RecordedSlide &shown : record.slides) {
        // Names A, B, A, C give slides A, B, C; empty names are skipped.
        if (shown.name.isEmpty() || seen.contains(shown.name))
            continue;
        seen.insert(shown.name);
        slides.append(slide(folder, shown.name));
    }
    return slides;
}
