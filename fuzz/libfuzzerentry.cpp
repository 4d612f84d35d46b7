#include "fuzzentries.h"

// One libFuzzer program per reader: the build names the entry this one
// drives.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return VOSKHORN_FUZZ_ENTRY(data, size);
}
