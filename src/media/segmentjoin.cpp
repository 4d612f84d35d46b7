#include "media/segmentjoin.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <algorithm>
#include <cstdlib>

namespace {
// A step in a stream's timestamps larger than this (microseconds) is a jump
// to a new segment, not a pause in it.
constexpr int64_t SegmentJump = 5000000;
} // namespace

// The packet's timestamps move by the stream's shift; a jump starts a new
// segment, the shift growing so that the packet follows on from the one
// before it.
void SegmentJoin::follow(AVPacket *packet, const AVRational &base)
{
    const int64_t read = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
    if (read == AV_NOPTS_VALUE)
        return;
    const int64_t step = read + m_shift - m_nextRead;
    if (m_readAny && std::abs(av_rescale_q(step, base, AV_TIME_BASE_Q)) > SegmentJump)
        m_shift -= step;
    for (int64_t *time : {&packet->pts, &packet->dts})
        if (*time != AV_NOPTS_VALUE)
            *time += m_shift;
    m_nextRead = read + m_shift + std::max<int64_t>(packet->duration, 0);
    m_readAny = true;
}
