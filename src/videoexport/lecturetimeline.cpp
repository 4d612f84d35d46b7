/*
 * Builds a timeline either from a lecture's record or from a list of slides with fixed times, and
 * answers what is on screen at any millisecond. fromRecord lays the recorded stays end to end,
 * then passes each event up to the lecture's end through takeEvent. takeEvent opens and closes
 * spans, where an end of -1 means still open, and adds transitions. Ink events go to takeInkEvent,
 * where InkSheets and the sheetedStays counter give each stay its drawing as positions stood when
 * it was shown. closeOpenSpans then ends whatever is still open. contentAt and inkAt scan the
 * resulting lists.
 */
#include "videoexport/lecturetimeline.h"

#include "records/lecturerecord.h"
#include "show/inkfile.h"
#include "show/slidekind.h"
#include "videoexport/inksheets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool isOpen(const QList<LectureTimeline::Span> &spans)
{
    return !spans.isEmpty() && spans.last().endMs < 0;
}

void closeLast(QList<LectureTimeline::Span> &spans, qint64 ms)
{
    if (isOpen(spans))
        spans.last().endMs = std::max(spans.last().startMs, ms);
}

int spanAt(const QList<LectureTimeline::Span> &spans, qint64 ms)
{
    // Spans are half-open, and the first one that matches wins.
    for (qsizetype i = 0; i < spans.size(); ++i)
        if (spans.at(i).startMs <= ms && ms < spans.at(i).endMs)
            return int(i);
    return -1;
}

// A stroke drawn as far as it had come at ms: its points go down at an
// even pace from its start to the pen's lifting.
InkStroke drawnSoFar(const LectureTimeline::Stroke &stroke, qint64 ms)
{
    InkStroke drawn = stroke.stroke;
    // A finished stroke, or one with fewer than two points, is returned whole.
    if (ms >= stroke.drawnMs || drawn.points.size() < 2)
        return drawn;
    const double share = double(ms - stroke.startMs) / double(stroke.drawnMs - stroke.startMs);
    // For example, 10 points drawn from 0 to 1000 ms give ceil(0.25 × 10) = 3 points at 250 ms; at
    // the very start, the max keeps 1 point.
    drawn.points.resize(std::max<qsizetype>(1, qsizetype(std::ceil(share * double(drawn.points.size())))));
    return drawn;
}

} // namespace

LectureTimeline LectureTimeline::fromRecord(const LectureRecord &record, const QList<LectureEvent> &events)
{
    LectureTimeline timeline;
    for (const RecordedSlide &stay : record.slides) {
        // Seconds are rounded to the nearest millisecond (2.3456 s gives 2346 ms), and negative
        // stays count as 0.
        const qint64 length = std::max<qint64>(0, std::llround(stay.stayedSeconds * 1000.0));
        timeline.slides << Slide{stay.position, stay.name, timeline.lengthMs, timeline.lengthMs + length};
        timeline.lengthMs += length;
    }
    InkSheets sheets;
    int sheetedStays = 0;
    for (const LectureEvent &event : events)
        if (event.atMs <= timeline.lengthMs)
            timeline.takeEvent(event, sheets, &sheetedStays);
    // Stays that no blank page reached get their drawings here, with the numbering left at the
    // end.
    timeline.giveSheets(sheets, int(timeline.slides.size()), &sheetedStays);
    timeline.closeOpenSpans();
    return timeline;
}

// Events and stays are timed by the same clock but rounded apart: an
// event that comes with a slide belongs to the stay of that slide that
// began closest to it.
int LectureTimeline::stayStartingNear(qint64 ms, int position) const
{
    // A position of 0 or less matches every stay. Ties keep the earlier stay: with stays starting
    // at 0, 5000 and 10000, an event at 4990 goes to the stay at 5000.
    int best = -1;
    for (qsizetype i = 0; i < slides.size(); ++i) {
        if (position > 0 && slides.at(i).position != position)
            continue;
        if (best < 0 || std::llabs(slides.at(i).startMs - ms) < std::llabs(slides.at(best).startMs - ms))
            best = int(i);
    }
    return best;
}

void LectureTimeline::takeEvent(const LectureEvent &event, InkSheets &sheets, int *sheetedStays)
{
    switch (event.kind) {
    case LectureEvent::Kind::Transition: {
        const int stay = stayStartingNear(event.atMs, event.slide);
        // The transition is dropped without a stay, without a length, or on a stay that is empty.
        // It starts with the stay, not at the event's time, and is cut off at the stay's end.
        if (stay < 0 || event.lengthMs <= 0 || slides.at(stay).endMs <= slides.at(stay).startMs)
            return;
        const Slide &slide = slides.at(stay);
        transitions << Transition{stay, event.value.toInt(), slide.startMs,
                                  std::min(slide.endMs, slide.startMs + event.lengthMs)};
        return;
    }
    case LectureEvent::Kind::MovieStarted: {
        const int stay = stayStartingNear(event.atMs, event.slide);
        if (stay < 0)
            return;
        // A new movie ends the one before it and starts at its stay's start.
        closeLast(movies, event.atMs);
        movies << Span{event.value, slides.at(stay).startMs, -1, stay};
        return;
    }
    case LectureEvent::Kind::MovieStopped:
        if (isOpen(movies))
            closeLast(movies, std::min(event.atMs, slides.at(movies.last().slide).endMs));
        return;
    case LectureEvent::Kind::Clip:
        // A clip started stops the one playing, as the toolbar does.
        closeLast(clips, event.atMs);
        clips << Span{event.value, event.atMs, -1, event.slide};
        return;
    case LectureEvent::Kind::Cover:
        closeLast(covers, event.atMs);
        // An event with an empty value only ends the current span.
        if (!event.value.isEmpty())
            covers << Span{event.value, event.atMs, -1, event.slide};
        return;
    case LectureEvent::Kind::Overview:
        closeLast(overviews, event.atMs);
        if (!event.value.isEmpty())
            overviews << Span{event.value, event.atMs, -1, event.slide};
        return;
    case LectureEvent::Kind::Stroke:
    case LectureEvent::Kind::KeptStroke:
    case LectureEvent::Kind::StrokeTakenBack:
    case LectureEvent::Kind::DrawingCleared:
    case LectureEvent::Kind::BlankPage:
        takeInkEvent(event, sheets, sheetedStays);
        return;
    }
}

// Ink events name slides by their number in the lecture's list at their
// time, which blank pages change; the stays are given their drawings as
// the numbers stood when each was shown.
void LectureTimeline::takeInkEvent(const LectureEvent &event, InkSheets &sheets, int *sheetedStays)
{
    // Ink events without a slide number are ignored.
    if (event.slide <= 0)
        return;
    if (event.kind == LectureEvent::Kind::BlankPage) {
        // The stays before the page get their drawings under the old numbering before insertAt
        // shifts it. Without a matching stay, this goes through the stay on screen, or none when
        // slideAt gives -1.
        const int page = stayStartingNear(event.atMs, event.slide);
        giveSheets(sheets, page >= 0 ? page : slideAt(event.atMs) + 1, sheetedStays);
        sheets.insertAt(event.slide);
        // The page's own stay is marked, and so is any later stay shown under the page's name.
        // With no matching stay, only the name decides.
        for (qsizetype i = std::max(page, 0); i < slides.size(); ++i)
            slides[i].blankPage = slides[i].blankPage || i == page || slides.at(i).name == event.value;
        return;
    }
    // The first event on a position gives it a new drawing number.
    const int sheet = sheets.of(event.slide);
    if (event.kind == LectureEvent::Kind::StrokeTakenBack || event.kind == LectureEvent::Kind::DrawingCleared) {
        takeStrokesAway(sheet, event.atMs, event.kind == LectureEvent::Kind::StrokeTakenBack);
        return;
    }
    // A stroke whose text does not parse is dropped.
    const std::optional<InkStroke> stroke = InkFile::strokeFrom(event.value.toUtf8());
    if (!stroke)
        return;
    const bool kept = event.kind == LectureEvent::Kind::KeptStroke;
    // A kept stroke appears whole at its time; a drawn one grows over the event's length.
    strokes << Stroke{sheet, *stroke, event.atMs, kept ? event.atMs : event.atMs + event.lengthMs, -1, kept};
}

void LectureTimeline::giveSheets(InkSheets &sheets, int untilStay, int *sheetedStays)
{
    // The counter only moves forward, so each stay is given its drawing once, by the numbering in
    // force when the counter passes it.
    for (; *sheetedStays < std::min(untilStay, int(slides.size())); ++*sheetedStays)
        slides[*sheetedStays].sheet = sheets.of(slides.at(*sheetedStays).position);
}

// The last stroke is the last drawn, or without one the last kept.
void LectureTimeline::takeStrokesAway(int sheet, qint64 ms, bool onlyTheLast)
{
    // Strokes already gone are skipped. A drawn stroke always replaces the candidate, but a kept
    // one replaces only a kept one: for kept A, drawn B, kept C, B is taken back.
    int last = -1;
    for (qsizetype i = 0; i < strokes.size(); ++i) {
        Stroke &stroke = strokes[i];
        if (stroke.sheet != sheet || stroke.goneMs >= 0)
            continue;
        if (!onlyTheLast)
            stroke.goneMs = ms;
        else if (last < 0 || !stroke.kept || strokes.at(last).kept)
            last = int(i);
    }
    if (last >= 0)
        strokes[last].goneMs = ms;
}

// What was still going when the record ends (a cut-short lecture, a movie
// left with the lecture) ends with it; a movie ends with its stay.
void LectureTimeline::closeOpenSpans()
{
    // An open movie ends with its stay; the other spans end with the lecture.
    if (isOpen(movies))
        closeLast(movies, slides.at(movies.last().slide).endMs);
    closeLast(clips, lengthMs);
    closeLast(covers, lengthMs);
    closeLast(overviews, lengthMs);
    // Strokes never taken back last until the end.
    for (Stroke &stroke : strokes)
        if (stroke.goneMs < 0)
            stroke.goneMs = lengthMs;
}

LectureTimeline LectureTimeline::fromSlides(const QStringList &names, const QList<int> &secondsEach,
                                            const std::function<int(int)> &effectFor,
                                            const std::function<int(int)> &transitionMs)
{
    LectureTimeline timeline;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A slide without seconds, or with zero or negative seconds, is skipped, but positions
        // still follow the list index, so later slides keep their numbers.
        const qint64 length = qint64(std::max(0, secondsEach.value(i))) * 1000;
        if (length == 0)
            continue;
        const Slide slide{int(i) + 1, names.at(i), timeline.lengthMs, timeline.lengthMs + length};
        const int stay = int(timeline.slides.size());
        timeline.slides << slide;
        timeline.lengthMs = slide.endMs;
        const SlideKind kind = SlideKindOf(slide.name);
        // A movie slide plays for its whole stay and gets no transition.
        if (kind == SlideKind::Movie) {
            timeline.movies << Span{slide.name, slide.startMs, slide.endMs, stay};
            continue;
        }
        // Text slides never get an effect, and an effect of 0 or less means none.
        const int effect = kind == SlideKind::Text ? 0 : effectFor(int(i));
        const int transition = effect > 0 ? transitionMs(effect) : 0;
        if (transition > 0)
            timeline.transitions << Transition{stay, effect, slide.startMs,
                                               std::min(slide.endMs, slide.startMs + transition)};
    }
    return timeline;
}

int LectureTimeline::slideAt(qint64 ms) const
{
    // upper_bound relies on the stays being sorted by start, which laying them end to end ensures.
    // With starts 0, 5000 and 9000, ms 6000 finds index 2, and this returns 1.
    const auto after = std::upper_bound(slides.begin(), slides.end(), ms,
                                        [](qint64 time, const Slide &slide) { return time < slide.startMs; });
    // Times before the first stay or at the end and beyond give -1.
    if (after == slides.begin() || ms >= lengthMs)
        return -1;
    return int(after - slides.begin()) - 1;
}

LectureTimeline::Content LectureTimeline::contentAt(qint64 ms) const
{
    Content content;
    content.slide = slideAt(ms);
    // Every transition is checked, and the last match wins. For a transition from 2000 to 3000, ms
    // 2250 gives 0.25; with no transition, progress stays 1.0.
    for (qsizetype i = 0; i < transitions.size(); ++i) {
        const Transition &transition = transitions.at(i);
        if (transition.slide == content.slide && ms < transition.endMs) {
            content.transition = int(i);
            content.progress = double(ms - transition.startMs) / double(transition.endMs - transition.startMs);
        }
    }
    content.movie = spanAt(movies, ms);
    if (content.movie >= 0)
        content.movieMs = ms - movies.at(content.movie).startMs;
    const int cover = spanAt(covers, ms);
    if (cover >= 0)
        content.cover = covers.at(cover).value;
    content.overview = spanAt(overviews, ms) >= 0;
    if (content.slide >= 0)
        content.ink = inkAt(slides.at(content.slide).sheet, ms);
    return content;
}

QList<InkStroke> LectureTimeline::inkAt(int sheet, qint64 ms) const
{
    QList<InkStroke> ink;
    if (sheet < 0)
        return ink;
    // Kept strokes come first so that those drawn in this lecture paint over them; within each
    // group, strokes keep the order of their events.
    for (const bool kept : {true, false})
        for (const Stroke &stroke : strokes)
            if (stroke.sheet == sheet && stroke.kept == kept && stroke.startMs <= ms && ms < stroke.goneMs)
                ink << drawnSoFar(stroke, ms);
    return ink;
}
