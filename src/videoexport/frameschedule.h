#pragma once

#include <QList>

class LectureTimeline;

// When the frames of a lecture's video are encoded, in milliseconds from
// its start: only where the picture changes. A slide's arrival, a cover or
// the overview coming or going, a stroke kept from an earlier lecture
// appearing or any stroke going take one frame at their very time;
// transitions, movies and strokes being drawn take frames at the full rate
// while they run. Each
// frame lasts until the next, the last until the end.
class FrameSchedule
{
public:
    FrameSchedule(const LectureTimeline &timeline, int framesPerSecond);

    // Ascending, without repeats, all before endMs().
    const QList<qint64> &frames() const { return m_frames; }
    // Where the video's last frame is shown, one millisecond before its end.
    qint64 endMs() const { return m_endMs; }

private:
    void addEvery(qint64 fromMs, qint64 toMs);

    int m_rate;
    qint64 m_endMs = 0;
    QList<qint64> m_frames;
};
