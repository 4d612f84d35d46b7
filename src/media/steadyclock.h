#pragma once

#include "media/mediaclock.h"

// Real time from the monotonic clock of the system.
class SteadyClock : public MediaClock
{
public:
    qint64 now() const override;
    void sleep(qint64 microseconds, StopFlag &stop) override;
};
