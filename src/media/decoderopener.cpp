#include "media/decoderopener.h"

#include "media/hardwaredecoding.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <thread>

namespace {
// From this size up pictures decode on every core, or on the graphics
// hardware; below it one thread keeps up at a fraction of the cost.
constexpr int LargePicture = 1280 * 720;
} // namespace

bool DecoderOpener::isLarge(const AVStream *inFile)
{
    return int64_t(inFile->codecpar->width) * inFile->codecpar->height >= LargePicture;
}

// One thread for the sizes lectures mostly show: more would only add
// threads. Large pictures take every core, in frames side by side and in
// slices of each.
AVCodecContext *DecoderOpener::open(const AVStream *inFile, const AVCodec *decoder, HardwareDecoding *hardware,
                                    bool behind)
{
    AVCodecContext *codec = avcodec_alloc_context3(decoder);
    codec->pkt_timebase = inFile->time_base;
    codec->thread_count = 1;
    if (isLarge(inFile)) {
        codec->thread_count = int(std::max(1U, std::thread::hardware_concurrency()));
        codec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    }
    codec->skip_frame = behind ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
    if (avcodec_parameters_to_context(codec, inFile->codecpar) < 0 || (hardware && !hardware->attach(codec))
        || avcodec_open2(codec, decoder, nullptr) < 0)
        avcodec_free_context(&codec);
    return codec;
}
