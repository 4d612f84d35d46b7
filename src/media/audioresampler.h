#pragma once

#include "media/audiooutput.h"

#include <QByteArray>

struct AVFrame;
struct SwrContext;

// Converts decoded sound of any sample format, rate and channel layout to
// what the sound output takes.
class AudioResampler
{
public:
    explicit AudioResampler(const AudioFormat &output);
    ~AudioResampler();
    AudioResampler(const AudioResampler &) = delete;
    AudioResampler &operator=(const AudioResampler &) = delete;

    // Appends the frame's sound, converted, to `into`.
    void convert(const AVFrame *frame, QByteArray &into);
    // Appends what the converter still holds back, at the end of the sound.
    void flush(QByteArray &into);

private:
    bool fits(const AVFrame *frame) const;
    void setUp(const AVFrame *frame);
    void append(const AVFrame *frame, QByteArray &into);

    AudioFormat m_output;
    SwrContext *m_context = nullptr;
    int m_inputRate = 0;
    int m_inputFormat = -1;
    int m_inputChannels = 0;
};
