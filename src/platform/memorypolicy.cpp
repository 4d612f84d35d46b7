/*
 * Applies the heap settings through the C library's mallopt and malloc_trim, and defers one trim
 * to the event loop.
 */
#include "platform/memorypolicy.h"

#include <QTimer>

#include <malloc.h>

bool MemoryPolicy::shareWorkerHeaps()
{
    return mallopt(M_ARENA_MAX, kHeaps) == 1;
}

bool MemoryPolicy::releaseFreeMemory()
{
    return malloc_trim(0) == 1;
}

void MemoryPolicy::releaseFreeMemorySoon()
{
    // Fires once from the event loop after the delay; the result of the trim is dropped.
    QTimer::singleShot(kReleaseDelayMs, [] { releaseFreeMemory(); });
}
