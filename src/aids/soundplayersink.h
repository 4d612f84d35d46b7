#pragma once

#include "aids/soundsink.h"

#include "mediaviews/soundplayer.h"

// Plays the board's recordings through the program's sound player: one at a
// time, a new one replacing the one that plays.
class SoundPlayerSink : public SoundSink
{
public:
    void play(const QString &path) override;

    SoundPlayer &player() { return m_player; }

private:
    SoundPlayer m_player;
};
