/*
 * Relays property writes to the one sound-only MediaClip it owns. FileName stops the clip and
 * keeps the path, and PlayCommand turns its number into play or stop. The clip's finished and
 * failed signals pass straight on as playingFinished and playbackFailed.
 */
#include "mediaviews/soundplayer.h"

#include "media/mediaclip.h"

#include <QFileInfo>

SoundPlayer::SoundPlayer(QObject *parent)
    : SoundPlayer(MediaOutputs::system(), parent)
{
}

SoundPlayer::SoundPlayer(const MediaOutputs &outputs, QObject *parent)
    : QObject(parent)
    , m_clip(new MediaClip(MediaClip::Content::SoundOnly, outputs, this))
{
    connect(m_clip, &MediaClip::finished, this, &SoundPlayer::playingFinished);
    connect(m_clip, &MediaClip::failed, this, &SoundPlayer::playbackFailed);
}

SoundPlayer::~SoundPlayer()
{
    // Disconnected first, so that stopping the clip during destruction raises no signal on this
    // player.
    m_clip->disconnect(this);
    m_clip->stop();
}

void SoundPlayer::setFileName(const QString &fileName)
{
    // The old clip stops here; the new name is only kept and plays on the next Play command.
    m_clip->stop();
    m_fileName = fileName;
}

void SoundPlayer::setPlayCommand(int number)
{
    m_playCommand = number;
    if (number == Play)
        perform(Command::Play);
    else if (number == Stop || number == StopAndClose)
        perform(Command::Stop);
}

void SoundPlayer::perform(Command command)
{
    if (command == Command::Play)
        play();
    else
        m_clip->stop();
}

bool SoundPlayer::isPlaying() const
{
    return m_clip->isPlaying();
}

// A missing file fails at once, without a detour through the decoder.
void SoundPlayer::play()
{
    const QFileInfo file(m_fileName);
    if (file.isFile() && file.isReadable()) {
        m_clip->play(file.absoluteFilePath());
        return;
    }
    // Stopped so that no earlier clip keeps sounding once the new one has failed.
    m_clip->stop();
    emit playbackFailed();
}
