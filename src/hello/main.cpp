/*
 * Creates or empties the file the arguments name, always exiting zero.
 */
#include "hello/hellocommand.h"

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    HelloCommand::emptyFile(HelloCommand::fileNameFrom(arguments));
    return 0;
}
