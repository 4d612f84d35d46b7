/*
 * Builds a file name from the command's arguments and creates or empties that file; fileNameFrom()
 * joins and trims, and emptyFile() checks the result with isAcceptableName() before opening it.
 */
#include "hello/hellocommand.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// The first count characters of UTF-8 text; a character's continuation
// bytes are never cut off.
std::string firstCharacters(const std::string &text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // The count is checked at each character's first byte, so "héllo" cut to 2 stops at "l"
        // and keeps "hé".
        if (startsCharacter && characters++ == count)
            return text.substr(0, i);
    }
    return text;
}

} // namespace

std::string HelloCommand::fileNameFrom(const std::vector<std::string> &arguments)
{
    std::string text;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += arguments[i];
    }
    const std::size_t first = text.find_first_not_of(' ');
    // Only blanks, or no arguments at all, give an empty name, which emptyFile() refuses.
    if (first == std::string::npos)
        return {};
    return firstCharacters(text.substr(first), MaxNameLength);
}

bool HelloCommand::isAcceptableName(const std::string &name)
{
    return !name.empty() && name.find_first_of("*?\"<>|") == std::string::npos;
}

void HelloCommand::emptyFile(const std::string &name)
{
    if (!isAcceptableName(name))
        return;
    // O_TRUNC cuts an existing file to zero and O_CREAT makes a missing one; nothing is written.
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor >= 0)
        ::close(descriptor);
}
