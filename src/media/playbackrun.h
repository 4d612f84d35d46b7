#pragma once

// One play of one clip, made on the owner's thread and run once, start to
// end, on the clip's decode thread.
class PlaybackRun
{
public:
    virtual ~PlaybackRun() = default;
    virtual void run() = 0;
};
