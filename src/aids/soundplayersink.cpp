/*
 * Forwards a path to the program's sound player: sets the file, then plays it.
 */
#include "aids/soundplayersink.h"

void SoundPlayerSink::play(const QString &path)
{
    m_player.setFileName(path);
    m_player.perform(SoundPlayer::Command::Play);
}
