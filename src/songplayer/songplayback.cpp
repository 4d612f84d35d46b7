/*
 * Wraps a sound-only clip on the system outputs and turns its finish or its failure into a single
 * done() signal; m_done lets only the first of these events report, however many arrive.
 */
#include "songplayer/songplayback.h"

#include "media/mediaclip.h"

#include <QFileInfo>
#include <QTimer>

SongPlayback::SongPlayback(QObject *parent)
    : QObject(parent)
    , m_clip(new MediaClip(MediaClip::Content::SoundOnly, MediaOutputs::system(), this))
{
    connect(m_clip, &MediaClip::finished, this, [this] {
        if (!std::exchange(m_done, true))
            emit done(0, QString());
    });
    connect(m_clip, &MediaClip::failed, this, &SongPlayback::fail);
}

void SongPlayback::play(const QString &path)
{
    m_path = path;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        // Deferred to the event loop, so done() comes after play() returns and the caller's exec()
        // is running.
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("no such readable file")); });
        return;
    }
    m_clip->play(file.absoluteFilePath());
}

void SongPlayback::fail(const QString &problem)
{
    if (std::exchange(m_done, true))
        return;
    m_clip->stop();
    emit done(1, QStringLiteral("cannot play %1: %2").arg(m_path, problem.simplified()));
}
