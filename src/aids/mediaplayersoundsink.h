#pragma once

#include "aids/soundsink.h"

#include <QAudioOutput>
#include <QMediaPlayer>

// Plays through Qt Multimedia. Only one sound at a time: a new one stops the
// one still playing. Failures to open or decode are passed over silently.
class MediaPlayerSoundSink : public SoundSink
{
public:
    MediaPlayerSoundSink();

    void play(const QString &path) override;

    QMediaPlayer &player() { return m_player; }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};
