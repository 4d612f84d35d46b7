#pragma once

#include <QByteArray>

// The shared libraries this process has mapped, as the system lists them:
// what tells a library loaded at its first use from one loaded at the start.
class LoadedLibraries
{
public:
    // Whether a mapped library's path contains `fragment`
    // ("libGraphicsMagick", "/imageformats/").
    static bool contain(const QByteArray &fragment);
};
