#include "media/audioresampler.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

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

// Old files often name no channel layout: the usual one for the count is taken.
void AudioResampler::setUp(const AVFrame *frame)
{
    swr_free(&m_context);
    AVChannelLayout input{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&input, frame->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&input, &frame->ch_layout);
    AVChannelLayout output{};
    av_channel_layout_default(&output, m_output.channels);
    if (swr_alloc_set_opts2(&m_context, &output, AV_SAMPLE_FMT_S16, m_output.sampleRate, &input,
                            AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) < 0
        || swr_init(m_context) < 0)
        swr_free(&m_context);
    av_channel_layout_uninit(&input);
    av_channel_layout_uninit(&output);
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
