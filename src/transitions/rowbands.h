#pragma once

#include <functional>

// Runs per-row work over a frame in bands of rows. Frames beyond full HD
// share the bands among the processor's cores, the calling thread taking
// its part; smaller frames run as one band on the calling thread, where
// handing work over would cost more than it saves.
class RowBands
{
public:
    // `work` gets the first row of a band and the row after its last; bands
    // do not overlap, so work that only writes its own rows needs no lock.
    static void run(int width, int height, const std::function<void(int begin, int end)> &work);
};
