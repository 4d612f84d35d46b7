#include "platform/memorypolicy.h"

#include <malloc.h>

bool MemoryPolicy::returnLargeBlocks()
{
    // Setting the size explicitly also ends the allocator's own raising of it
    // and of the free space it keeps at the heaps' tops.
    return mallopt(M_MMAP_THRESHOLD, int(kOwnMappingBytes)) == 1;
}
