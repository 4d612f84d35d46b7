#pragma once

#include <QObject>
#include <QString>

class MoviePlayerHost;
class QTimer;

// Plays one sound clip at a time and has no place on screen.
//
//   member 2  FileName     path of the clip; a new name stops the clip that plays
//   member 3  PlayCommand  5 plays the clip from its start; 1 and 11 stop it
//
// A missing or undecodable file plays nothing and reports nothing.
// playingFinished() is raised when a clip reaches its end by itself, never
// when it is stopped or replaced.
//
// The media player runs on a thread of its own (see MoviePlayerHost): the
// multimedia backend can deadlock while a clip starts, and that must freeze
// the player, not the program. A player stuck that way is left behind and
// the next clip plays on a fresh one.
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
    ~SoundPlayer() override;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);

    // The number last given; a number without a command is kept and does nothing.
    int playCommand() const { return m_playCommand; }
    void setPlayCommand(int number);
    void perform(Command command);

    bool isPlaying() const;
    // How long a clip may take to start before it counts as one that cannot
    // be played (milliseconds): some damaged files make the decoder wait for
    // data that never comes instead of reporting an error.
    void setStartTimeout(int milliseconds) { m_startTimeout = milliseconds; }

signals:
    void playingFinished();
    // The clip given to play is missing or cannot be decoded.
    void playbackFailed();

private:
    void play();
    void stop();
    void fail();
    void endStartWatch();
    void createPlayer();
    void replaceHungPlayer();
    bool playerHasStalled();

    MoviePlayerHost *m_player = nullptr;
    QTimer *m_startWatch;
    int m_startTimeout = 20000;
    QString m_fileName;
    int m_playCommand = 0;
    bool m_clipStarting = false;
};
