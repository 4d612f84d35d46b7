#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

// A promise of a reader that the bytes given to it broke.
class FuzzFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The readers read files, so every input becomes a real file in one private
// folder that lasts for the whole run.
class FuzzInput
{
public:
    // The private folder, with a trailing separator.
    static QString folder();
    // Writes the bytes as the file of that name in the folder and returns its
    // path.
    static QString write(const QString &name, const std::uint8_t *data, std::size_t size);
    // Throws FuzzFailure with the promise's text unless it holds.
    static void check(bool holds, const char *promise);
};
