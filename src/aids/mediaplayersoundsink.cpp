#include "aids/mediaplayersoundsink.h"

#include <QFileInfo>
#include <QUrl>

MediaPlayerSoundSink::MediaPlayerSoundSink()
{
    m_player.setAudioOutput(&m_output);
}

void MediaPlayerSoundSink::play(const QString &path)
{
    m_player.stop();
    // A folder or a missing file would only make the backend raise an
    // error; the board wants such a request to be silent.
    if (!QFileInfo(path).isFile()) {
        m_player.setSource(QUrl());
        return;
    }
    m_player.setSource(QUrl::fromLocalFile(path));
    m_player.play();
}
