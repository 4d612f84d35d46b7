#include "media/keyframeskip.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>

// The skip ends at the first key frame after the last picture read, wherever
// the clock is: one before the clock still shortens the lag, and the next skip
// goes on from there. Most movie files index every key frame up front; a
// stream without an index knows only those read, and is not skipped. A clip
// whose one key frame is its first (as phone clips put into another file
// often are) would otherwise stand still to its end.
bool KeyFrameSkip::knowsKeyFrameAhead(AVStream *inFile, const std::optional<int64_t> &readAt)
{
    return readAt && av_index_search_timestamp(inFile, *readAt + 1, 0) >= 0;
}

bool KeyFrameSkip::passesOver(const AVPacket *packet, const AVStream *inFile, int64_t fileStart)
{
    if (!m_skipping)
        return false;
    if (packet->flags & AV_PKT_FLAG_KEY) {
        m_skipping = false;
        return false;
    }
    const int64_t start = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    if (start != AV_NOPTS_VALUE) {
        const int64_t end = start + std::max<int64_t>(packet->duration, 0);
        m_skippedUntil = std::max(m_skippedUntil, av_rescale_q(end, inFile->time_base, AV_TIME_BASE_Q) - fileStart);
    }
    return true;
}
