#pragma once

struct AVFilterContext;
struct AVFilterGraph;
struct AVFrame;

// Makes whole pictures of interlaced movie frames (broadcast and camcorder
// material, whose two fields were taken a moment apart and comb every moving
// edge) with libavfilter's yadif, one picture per frame. Once a movie has
// shown an interlaced frame all its frames go through, and those that are not
// interlaced come out untouched. The filter looks one frame ahead: a picture
// comes out when the frame after it goes in, and the last when told of the
// end. Timestamps (in microseconds) and durations come out as they went in.
class Deinterlacer
{
public:
    Deinterlacer() = default;
    ~Deinterlacer();
    Deinterlacer(const Deinterlacer &) = delete;
    Deinterlacer &operator=(const Deinterlacer &) = delete;

    bool wants(const AVFrame *frame) const;
    // Hands `frame` in; it stays the caller's. False when no filter could be
    // set up for it: it is to be shown as it is.
    bool push(const AVFrame *frame);
    // No frame follows: the one held back comes out.
    void finish();
    // The next picture into `frame`; false when none is ready.
    bool pull(AVFrame *frame);

private:
    bool fits(const AVFrame *frame) const;
    bool setUp(const AVFrame *frame);

    AVFilterGraph *m_graph = nullptr;
    AVFilterContext *m_source = nullptr;
    AVFilterContext *m_sink = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_format = -1;
};
