#include "media/audioresampler.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include <vector>

namespace {
// The layouts to read a frame's channels as, best first: the one it names,
// the usual one for its channel count, then the first speaker positions in
// their order. The converter mixes only layouts it knows how to mix down
// (not an LFE pair, a custom order, or nine unnamed channels): sound in one
// of those still plays, read as one of the others.
std::vector<AVChannelLayout> readingLayouts(const AVFrame *frame)
{
    const int channels = frame->ch_layout.nb_channels;
    std::vector<AVChannelLayout> layouts(3);
    av_channel_layout_copy(&layouts[0], &frame->ch_layout);
    av_channel_layout_default(&layouts[1], channels);
    if (channels > 0 && channels < 64)
        av_channel_layout_from_mask(&layouts[2], (uint64_t(1) << channels) - 1);
    return layouts;
}

SwrContext *converter(AVChannelLayout &input, const AVFrame *frame, const AudioFormat &output)
{
    AVChannelLayout outputLayout{};
    av_channel_layout_default(&outputLayout, output.channels);
    SwrContext *context = nullptr;
    if (swr_alloc_set_opts2(&context, &outputLayout, AV_SAMPLE_FMT_S16, output.sampleRate, &input,
                            AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) < 0
        || swr_init(context) < 0)
        swr_free(&context);
    av_channel_layout_uninit(&outputLayout);
    return context;
}
} // namespace

AudioResampler::AudioResampler(const AudioFormat &output)
    : m_output(output)
{
}

AudioResampler::~AudioResampler()
{
    swr_free(&m_context);
}

bool AudioResampler::fits(const AVFrame *frame) const
{
    return m_context && frame->sample_rate == m_inputRate && frame->format == m_inputFormat
        && frame->ch_layout.nb_channels == m_inputChannels;
}

// Old files often name no channel layout: the usual one for the count is
// taken, as for layouts the converter cannot mix.
void AudioResampler::setUp(const AVFrame *frame)
{
    swr_free(&m_context);
    std::vector<AVChannelLayout> inputs = readingLayouts(frame);
    for (AVChannelLayout &input : inputs) {
        if (!m_context && input.order == AV_CHANNEL_ORDER_NATIVE)
            m_context = converter(input, frame, m_output);
        av_channel_layout_uninit(&input);
    }
    m_inputRate = frame->sample_rate;
    m_inputFormat = frame->format;
    m_inputChannels = frame->ch_layout.nb_channels;
}

void AudioResampler::convert(const AVFrame *frame, QByteArray &into)
{
    if (!fits(frame))
        setUp(frame);
    if (m_context)
        append(frame, into);
}

void AudioResampler::flush(QByteArray &into)
{
    if (m_context)
        append(nullptr, into);
}

void AudioResampler::append(const AVFrame *frame, QByteArray &into)
{
    const int samplesIn = frame ? frame->nb_samples : 0;
    const int room = swr_get_out_samples(m_context, samplesIn);
    if (room <= 0)
        return;
    const int frameBytes = 2 * m_output.channels;
    const qsizetype before = into.size();
    into.resize(before + qsizetype(room) * frameBytes);
    auto *target = reinterpret_cast<uint8_t *>(into.data() + before);
    const int made = swr_convert(m_context, &target, room,
                                 frame ? const_cast<const uint8_t **>(frame->extended_data) : nullptr, samplesIn);
    into.resize(before + qsizetype(std::max(made, 0)) * frameBytes);
}
