#pragma once

#include <QString>

// The per-user configuration folder that takes the place of the system
// folder holding the home-directory file.
class ConfigFolder
{
public:
    // The folder with a trailing separator. It is created when missing; the
    // path is returned even when it cannot be created, so that the caller
    // finds out for itself when it cannot write there.
    static QString path();
};
