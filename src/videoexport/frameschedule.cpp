/*
 * Collects each moment at which the picture may change, then sorts the times, removes repeats and
 * drops those outside [0, m_endMs), so that 0 is always the first frame.
 */
#include "videoexport/frameschedule.h"

#include "videoexport/lecturetimeline.h"

#include <algorithm>

// The rate is at least 1, so the division in addEvery never has a zero divisor.
FrameSchedule::FrameSchedule(const LectureTimeline &timeline, int framesPerSecond)
    : m_rate(std::max(1, framesPerSecond))
{
    // An empty lecture gives 0, so every time is removed and only the frame at 0 is put back.
    m_endMs = std::max<qint64>(0, timeline.lengthMs - 1);
    m_frames << 0;
    for (const LectureTimeline::Slide &slide : timeline.slides)
        m_frames << slide.startMs;
    for (const LectureTimeline::Transition &transition : timeline.transitions)
        addEvery(transition.startMs, transition.endMs);
    for (const LectureTimeline::Span &movie : timeline.movies)
        addEvery(movie.startMs, movie.endMs);
    for (const LectureTimeline::Stroke &stroke : timeline.strokes) {
        addEvery(stroke.startMs, stroke.drawnMs);
        m_frames << stroke.goneMs;
    }
    for (const QList<LectureTimeline::Span> *spans : {&timeline.covers, &timeline.overviews}) {
        for (const LectureTimeline::Span &span : *spans)
            m_frames << span.startMs << span.endMs;
    }
    std::sort(m_frames.begin(), m_frames.end());
    m_frames.erase(std::unique(m_frames.begin(), m_frames.end()), m_frames.end());
    m_frames.erase(std::remove_if(m_frames.begin(), m_frames.end(),
                                  [this](qint64 ms) { return ms < 0 || ms >= m_endMs; }),
                   m_frames.end());
    if (m_frames.isEmpty() || m_frames.first() != 0)
        m_frames.prepend(0);
}

// The frame at the end is the finished picture.
void FrameSchedule::addEvery(qint64 fromMs, qint64 toMs)
{
    for (qint64 step = 0;; ++step) {
        // Each time is worked out from the step count, not added up, so rounding does not drift:
        // at 30 fps the offsets are 0, 33, 66 and 100.
        const qint64 ms = fromMs + step * 1000 / m_rate;
        if (ms >= toMs)
            break;
        m_frames << ms;
    }
    m_frames << toMs;
}
