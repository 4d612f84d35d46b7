#pragma once

#include <cstdint>
#include <optional>

struct AVPacket;
struct AVStream;

// A movie stream's pictures passed over up to its next key frame, which any
// picture after it can be made from again, with the time they would have
// shown to kept, so that the clip still lasts its length.
class KeyFrameSkip
{
public:
    // Whether the index of `inFile` knows of a key frame after `readAt`, the
    // last packet read from it.
    static bool knowsKeyFrameAhead(AVStream *inFile, const std::optional<int64_t> &readAt);

    void start() { m_skipping = true; }
    bool isSkipping() const { return m_skipping; }
    // Whether `packet` of `inFile` is passed over: those before the key frame
    // are, and the key frame ends the skip. `fileStart` is where the file
    // starts, in microseconds.
    bool passesOver(const AVPacket *packet, const AVStream *inFile, int64_t fileStart);
    // Where the last picture passed over ends, in microseconds from the start
    // of the file; 0 while none was.
    int64_t skippedUntil() const { return m_skippedUntil; }

private:
    bool m_skipping = false;
    int64_t m_skippedUntil = 0;
};
