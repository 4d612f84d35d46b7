#pragma once

#include <QString>

// The paint program the lecturer is handed a slide in: the first of the
// usual painting programs found on the search path.
class PaintProgram
{
public:
    // The full path of the program, or "" when none is installed.
    static QString find();
};
