#pragma once

// How the process's memory allocator spreads its heaps over threads, and
// when the memory they hold free goes back to the system.
//
// Left to itself the C library gives threads heaps of their own, up to eight
// for each core, and each heap keeps a share of the freed memory for reuse:
// after a photo decoded at full size that is megabytes at the top of every
// heap. Pictures are decoded and movies and sounds played on worker threads
// that come and go with the windows, and each new set of threads lands on
// other heaps: every automatic show or movie window opened left several
// megabytes behind for good. With the heaps shared by all worker threads,
// what one window's threads leave behind is what the next one's reuse.
//
// The heaps still keep their freed memory for reuse, so pictures and frames
// of the same size as the last ones take no fresh pages from the system:
// a slide change stays as quick as before. When a show window closes, what
// its pictures and players held is given back to the system instead: tens
// of megabytes the next window would otherwise find scattered in the heaps
// and add to.
class MemoryPolicy
{
public:
    // The user-interface thread's heap and one for all the workers.
    static constexpr int kHeaps = 2;

    // Once at start-up, before any worker thread starts. False when the
    // allocator does not take the setting.
    static bool shareWorkerHeaps();

    // Gives the free memory of all heaps back to the system. False when
    // there was none to give.
    static bool releaseFreeMemory();

    // The same a moment later, from the event loop: called as a window
    // closes, it runs once the window's parts are deleted and its worker
    // threads have let their pictures go.
    static void releaseFreeMemorySoon();

    static constexpr int kReleaseDelayMs = 1000;
};
