#pragma once

#include <cstdint>

struct AVPacket;
struct AVRational;

// One stream's timestamps made continuous, in kinds of file whose timestamps
// may jump (MPEG transport and program streams, joined or cut): a jump of
// more than a few seconds starts a new segment that goes on where the one
// before it ended.
class SegmentJoin
{
public:
    // Moves the timestamps of `packet`, of a stream with time base `base`.
    void follow(AVPacket *packet, const AVRational &base);

private:
    // In the stream's time base: what its timestamps are moved by, and where
    // its next packet is expected.
    int64_t m_shift = 0;
    int64_t m_nextRead = 0;
    bool m_readAny = false;
};
