#pragma once

#include <QString>

// Where the running program lives: the resources it ships (help page,
// staff photographs, breath sounds ...) sit beside the executable.
class ProgramFolder
{
public:
    // The program's folder with a trailing separator.
    static QString path();
    // The program's folder followed by ".." and a separator: the folder
    // above it, written the way the rest of the program joins paths.
    static QString parentPath();
};
