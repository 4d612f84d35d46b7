#include "platform/memorypolicy.h"

#include <malloc.h>

bool MemoryPolicy::shareWorkerHeaps()
{
    return mallopt(M_ARENA_MAX, kHeaps) == 1;
}
