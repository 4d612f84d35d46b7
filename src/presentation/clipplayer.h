#pragma once

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

// The toolbar's sound player, "FXSnd1": plays one clip at a time; a new clip
// replaces the one playing. A missing or unreadable file plays nothing.
class ClipPlayer : public QObject
{
    Q_OBJECT

public:
    explicit ClipPlayer(QObject *parent = nullptr);
    ~ClipPlayer() override;

    void setFileName(const QString &path);
    QString fileName() const { return m_fileName; }
    void play();
    void stop();
    bool isPlaying() const;

signals:
    void playingFinished();

private:
    QMediaPlayer *m_player;
    QAudioOutput *m_audio;
    QString m_fileName;
};
