#include "videoexport/lecturetimeline.h"

#include "records/lecturerecord.h"
#include "show/slidekind.h"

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
    for (qsizetype i = 0; i < spans.size(); ++i)
        if (spans.at(i).startMs <= ms && ms < spans.at(i).endMs)
            return int(i);
    return -1;
}

} // namespace

LectureTimeline LectureTimeline::fromRecord(const LectureRecord &record, const QList<LectureEvent> &events)
{
    LectureTimeline timeline;
    for (const RecordedSlide &stay : record.slides) {
        const qint64 length = std::max<qint64>(0, std::llround(stay.stayedSeconds * 1000.0));
        timeline.slides << Slide{stay.position, stay.name, timeline.lengthMs, timeline.lengthMs + length};
        timeline.lengthMs += length;
    }
    for (const LectureEvent &event : events)
        if (event.atMs <= timeline.lengthMs)
            timeline.takeEvent(event);
    timeline.closeOpenSpans();
    return timeline;
}

// Events and stays are timed by the same clock but rounded apart: an
// event that comes with a slide belongs to the stay of that slide that
// began closest to it.
int LectureTimeline::stayStartingNear(qint64 ms, int position) const
{
    int best = -1;
    for (qsizetype i = 0; i < slides.size(); ++i) {
        if (position > 0 && slides.at(i).position != position)
            continue;
        if (best < 0 || std::llabs(slides.at(i).startMs - ms) < std::llabs(slides.at(best).startMs - ms))
            best = int(i);
    }
    return best;
}

void LectureTimeline::takeEvent(const LectureEvent &event)
{
    switch (event.kind) {
    case LectureEvent::Kind::Transition: {
        const int stay = stayStartingNear(event.atMs, event.slide);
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
        if (!event.value.isEmpty())
            covers << Span{event.value, event.atMs, -1, event.slide};
        return;
    case LectureEvent::Kind::Overview:
        closeLast(overviews, event.atMs);
        if (!event.value.isEmpty())
            overviews << Span{event.value, event.atMs, -1, event.slide};
        return;
    }
}

// What was still going when the record ends (a cut-short lecture, a movie
// left with the lecture) ends with it; a movie ends with its stay.
void LectureTimeline::closeOpenSpans()
{
    if (isOpen(movies))
        closeLast(movies, slides.at(movies.last().slide).endMs);
    closeLast(clips, lengthMs);
    closeLast(covers, lengthMs);
    closeLast(overviews, lengthMs);
}

LectureTimeline LectureTimeline::fromSlides(const QStringList &names, const QList<int> &secondsEach,
                                            const std::function<int(int)> &effectFor,
                                            const std::function<int(int)> &transitionMs)
{
    LectureTimeline timeline;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const qint64 length = qint64(std::max(0, secondsEach.value(i))) * 1000;
        if (length == 0)
            continue;
        const Slide slide{int(i) + 1, names.at(i), timeline.lengthMs, timeline.lengthMs + length};
        const int stay = int(timeline.slides.size());
        timeline.slides << slide;
        timeline.lengthMs = slide.endMs;
        const SlideKind kind = SlideKindOf(slide.name);
        if (kind == SlideKind::Movie) {
            timeline.movies << Span{slide.name, slide.startMs, slide.endMs, stay};
            continue;
        }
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
    const auto after = std::upper_bound(slides.begin(), slides.end(), ms,
                                        [](qint64 time, const Slide &slide) { return time < slide.startMs; });
    if (after == slides.begin() || ms >= lengthMs)
        return -1;
    return int(after - slides.begin()) - 1;
}

LectureTimeline::Content LectureTimeline::contentAt(qint64 ms) const
{
    Content content;
    content.slide = slideAt(ms);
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
    return content;
}
