#pragma once

#include <cstddef>

// How the process's memory allocator treats large blocks: decoded pictures,
// movie frames and transition frames.
//
// Left to itself the C library raises the size from which it gives a block a
// mapping of its own to the largest block freed so far (one photo decoded
// at full size is enough), and from then on keeps up to twice that much free
// memory at the top of every thread's heap instead of giving it back.
// Pictures are decoded and frames converted on worker threads that come and
// go with the windows, and each new set of threads lands on other heaps: every
// automatic show or movie window opened left several megabytes behind for good.
// With the size fixed, every block from a picture up goes back to the
// system as soon as it is freed, and the heaps give back their free tops.
class MemoryPolicy
{
public:
    // Blocks of this size and larger get a mapping of their own: a picture
    // filling a quarter of a small window and more.
    static constexpr std::size_t kOwnMappingBytes = 1024 * 1024;

    // Once at start-up, before any worker thread starts. False when the
    // allocator does not take the setting.
    static bool returnLargeBlocks();
};
