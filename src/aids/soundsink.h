#pragma once

#include <QString>

// Where the board sends the sounds its buttons ask for. Giving a new path
// while a sound plays replaces it; a path that names no playable sound
// (a folder, a missing file) plays nothing and reports nothing.
class SoundSink
{
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString &path) = 0;
};
