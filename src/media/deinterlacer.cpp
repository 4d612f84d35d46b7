#include "media/deinterlacer.h"

#include <string>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/frame.h>
#include <libavutil/mathematics.h>
}

Deinterlacer::~Deinterlacer()
{
    avfilter_graph_free(&m_graph);
}

bool Deinterlacer::wants(const AVFrame *frame) const
{
    return frame->interlaced_frame || m_graph;
}

bool Deinterlacer::fits(const AVFrame *frame) const
{
    return m_graph && frame->width == m_width && frame->height == m_height && frame->format == m_format;
}

bool Deinterlacer::push(const AVFrame *frame)
{
    if (!fits(frame) && !setUp(frame))
        return false;
    return av_buffersrc_add_frame_flags(m_source, const_cast<AVFrame *>(frame), AV_BUFFERSRC_FLAG_KEEP_REF) >= 0;
}

// A filter that cannot take the end gives nothing more.
void Deinterlacer::finish()
{
    if (m_graph && av_buffersrc_add_frame(m_source, nullptr) < 0)
        avfilter_graph_free(&m_graph);
}

// The filter counts time in half the steps it was given (to time fields);
// it goes back to microseconds.
bool Deinterlacer::pull(AVFrame *frame)
{
    if (!m_graph || av_buffersink_get_frame(m_sink, frame) < 0)
        return false;
    if (frame->pts != AV_NOPTS_VALUE)
        frame->pts = av_rescale_q(frame->pts, av_buffersink_get_time_base(m_sink), AVRational{1, 1000000});
    return true;
}

// One picture per frame (not per field), so a movie keeps its frame rate and
// its timestamps; the field order is the one each frame declares. One thread,
// as for decoding.
bool Deinterlacer::setUp(const AVFrame *frame)
{
    avfilter_graph_free(&m_graph);
    m_graph = avfilter_graph_alloc();
    if (!m_graph)
        return false;
    m_graph->nb_threads = 1;
    const AVRational aspect = frame->sample_aspect_ratio.num > 0 ? frame->sample_aspect_ratio : AVRational{1, 1};
    const std::string input = "video_size=" + std::to_string(frame->width) + "x" + std::to_string(frame->height)
        + ":pix_fmt=" + std::to_string(frame->format) + ":time_base=1/1000000:pixel_aspect="
        + std::to_string(aspect.num) + "/" + std::to_string(aspect.den);
    AVFilterContext *weave = nullptr;
    const bool made =
        avfilter_graph_create_filter(&m_source, avfilter_get_by_name("buffer"), "in", input.c_str(), nullptr, m_graph) >= 0
        && avfilter_graph_create_filter(&weave, avfilter_get_by_name("yadif"), "weave",
                                        "mode=send_frame:parity=auto:deint=interlaced", nullptr, m_graph) >= 0
        && avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, m_graph) >= 0
        && avfilter_link(m_source, 0, weave, 0) >= 0 && avfilter_link(weave, 0, m_sink, 0) >= 0
        && avfilter_graph_config(m_graph, nullptr) >= 0;
    if (!made) {
        avfilter_graph_free(&m_graph);
        return false;
    }
    m_width = frame->width;
    m_height = frame->height;
    m_format = frame->format;
    return true;
}
