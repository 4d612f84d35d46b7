#pragma once

#include <QImage>
#include <QWidget>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

// The movie window's view, "FXVid1": plays a movie file and draws its
// frames. It reports when the first frame is there, so the window can show
// it only once there is something to see.
class MovieView : public QWidget
{
    Q_OBJECT

public:
    explicit MovieView(QWidget *parent = nullptr);
    ~MovieView() override;

    void setFileName(const QString &path);
    QString fileName() const { return m_fileName; }
    void setEffect(int effect) { m_effect = effect; }
    int effect() const { return m_effect; }

    void play();
    // Stops the movie and lets go of the file.
    void stopAndClose();
    bool isPlaying() const;

signals:
    // The first frame of the movie has arrived.
    void ready();
    void mouseButton(int button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void onFrame(const QVideoFrame &frame);

    QMediaPlayer *m_player;
    QAudioOutput *m_audio;
    QVideoSink *m_sink;
    QString m_fileName;
    QImage m_frame;
    int m_effect = 0;
    bool m_waitingForFirstFrame = false;
};
