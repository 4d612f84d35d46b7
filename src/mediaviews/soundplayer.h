#pragma once

#include <QObject>
#include <QString>

class MediaClip;
class MediaOutputs;

// Plays one sound clip at a time and has no place on screen.
//
//   member 2  FileName     path of the clip; a new name stops the clip that plays
//   member 3  PlayCommand  5 plays the clip from its start; 1 and 11 stop it
//
// A missing or undecodable file plays nothing and reports nothing but
// playbackFailed(), at once. playingFinished() is raised when a clip reaches
// its end by itself, never when it is stopped or replaced. The clip decodes
// and plays on a thread of its own (see MediaClip); stopping it never waits
// on the decoder.
class SoundPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString FileName READ fileName WRITE setFileName)
    Q_PROPERTY(int PlayCommand READ playCommand WRITE setPlayCommand)

public:
    // What the player is told to do.
    enum class Command { Play, Stop };
    // The PlayCommand numbers: Play plays, Stop and StopAndClose both stop.
    static constexpr int Play = 5;
    static constexpr int Stop = 1;
    static constexpr int StopAndClose = 11;

    explicit SoundPlayer(QObject *parent = nullptr);
    // Plays on `outputs` instead of the system's clock and sound output.
    SoundPlayer(const MediaOutputs &outputs, QObject *parent);
    ~SoundPlayer() override;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);

    // The number last given; a number without a command is kept and does nothing.
    int playCommand() const { return m_playCommand; }
    void setPlayCommand(int number);
    void perform(Command command);

    bool isPlaying() const;

signals:
    void playingFinished();
    // The clip given to play is missing or cannot be decoded.
    void playbackFailed();

private:
    void play();

    MediaClip *m_clip;
    QString m_fileName;
    int m_playCommand = 0;
};
