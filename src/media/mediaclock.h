#pragma once

#include <QtGlobal>

class StopFlag;

// The time a clip is paced by when no sound drives it, in microseconds from
// an origin of the clock's own. Shared by the decode threads of all clips.
class MediaClock
{
public:
    virtual ~MediaClock() = default;
    virtual qint64 now() const = 0;
    // Lets `microseconds` pass, or less when `stop` is raised meanwhile.
    virtual void sleep(qint64 microseconds, StopFlag &stop) = 0;
};
