#pragma once

#include <QObject>
#include <QString>

class MediaClip;

// Plays one sound file to its end. done() reports how it went: 0 when the
// song played to its end, 1 with a one-line reason when it could not play.
class SongPlayback : public QObject
{
    Q_OBJECT

public:
    explicit SongPlayback(QObject *parent = nullptr);

    void play(const QString &path);

signals:
    void done(int exitCode, const QString &problem);

private:
    void fail(const QString &problem);

    MediaClip *m_clip;
    QString m_path;
    bool m_done = false;
};
