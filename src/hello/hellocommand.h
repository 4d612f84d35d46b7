#pragma once

#include <string>
#include <vector>

// The one pass of the hello program: the text after the program's name is
// a file name, and that file is created or cut to length zero.
class HelloCommand
{
public:
    // The arguments joined by single blanks, leading blanks skipped, cut to
    // its first 255 characters.
    static std::string fileNameFrom(const std::vector<std::string> &arguments);

    // False for a name no file may carry: empty, or holding a wildcard or a
    // character that file names may not contain (" < > |).
    static bool isAcceptableName(const std::string &name);

    // Creates or empties the file. Failures are silent; nothing else changes.
    static void emptyFile(const std::string &name);

    static constexpr std::size_t MaxNameLength = 255;
};
