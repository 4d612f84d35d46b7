#pragma once

#include <cstddef>
#include <cstdint>

// The fuzzing entries, one per reader of files (and requests) that come
// from outside the program. Each takes the bytes as the whole of a file, hands the file to
// its reader and checks what the reader says about it; a broken promise
// throws FuzzFailure. The libFuzzer programs call one each; the replay
// suite calls them on the kept inputs.
int FuzzShowList(const std::uint8_t *data, std::size_t size);
int FuzzTextSlideFile(const std::uint8_t *data, std::size_t size);
int FuzzHomeFile(const std::uint8_t *data, std::size_t size);
int FuzzListQueue(const std::uint8_t *data, std::size_t size);
int FuzzPicture(const std::uint8_t *data, std::size_t size);
// Requests to the phone remote's server, which anyone on the network can send.
int FuzzHttpRequest(const std::uint8_t *data, std::size_t size);
