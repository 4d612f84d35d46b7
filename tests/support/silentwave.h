#pragma once

#include <QByteArray>

// Silence as a plain wave file (8 kHz, mono, 8-bit), for the tests that
// need a sound file that really plays.
class SilentWave
{
public:
    static QByteArray bytes(int milliseconds);
};
