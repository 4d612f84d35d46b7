#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class MediaClip;
class MediaOutputs;
class QVariantAnimation;
class TransitionRenderer;

// Plays a movie, with its sound, inside its own rectangle.
//
//   member 33  FileName      path of the movie; a new name closes the old one
//   member 34  PlayCommand   5 plays from the start; 11 stops; 1 stops and closes
//   member 57  Effect        effect number (0..112, 0 none) of the transition
//                            through which the first frame comes out of black
//   member 2   DisplayMode   0 natural size, centred; 1 stretched to the view;
//                            2 scaled to fit, aspect kept
//   member 58  EntryEffect   effect number as text; when it holds a number it
//                            is used in place of Effect for the first frame
//   member 59  EndEffect     effect number with which the last frame gives way
//                            to black when the movie ends by itself
//   member 60  StopEffect    effect number with which the frame gives way to
//                            black on the stop command
//
// notification() is raised once per play, when the first frame is there to
// be seen; a movie that cannot be decoded raises nothing and leaves the view
// black. A movie that breaks off after its first frame ends there, as if it
// had reached its end. mouseButton() carries 1 for the left and 2 for the
// right button. Frames are decoded, converted and scaled to the view's size
// away from the user-interface thread (see MediaClip); the view only paints
// finished pictures. A movie that cannot be opened or decoded fails at once.
class VideoView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString FileName READ fileName WRITE setFileName)
    Q_PROPERTY(int PlayCommand READ playCommand WRITE setPlayCommand)
    Q_PROPERTY(int Effect READ effect WRITE setEffect)
    Q_PROPERTY(int DisplayMode READ displayMode WRITE setDisplayMode)
    Q_PROPERTY(QString EntryEffect READ entryEffect WRITE setEntryEffect)
    Q_PROPERTY(double EndEffect READ endEffect WRITE setEndEffect)
    Q_PROPERTY(double StopEffect READ stopEffect WRITE setStopEffect)

public:
    // What the view is told to do.
    enum class Command { Play, Stop, Close };
    // The PlayCommand numbers of the three commands.
    static constexpr int Play = 5;
    static constexpr int Stop = 11;
    static constexpr int Close = 1;

    enum DisplayModes { NaturalSize = 0, Stretch = 1, FitKeepingAspect = 2 };

    explicit VideoView(QWidget *parent = nullptr);
    // Plays on `outputs` instead of the system's clock and sound output.
    VideoView(const MediaOutputs &outputs, QWidget *parent);
    ~VideoView() override;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);

    // The number last given; a number without a command is kept and does nothing.
    int playCommand() const { return m_playCommand; }
    void setPlayCommand(int number);
    void perform(Command command);

    int effect() const { return m_effect; }
    void setEffect(int effect) { m_effect = effect; }

    int displayMode() const { return m_displayMode; }
    void setDisplayMode(int mode);

    QString entryEffect() const { return m_entryEffect; }
    void setEntryEffect(const QString &effect) { m_entryEffect = effect; }
    double endEffect() const { return m_endEffect; }
    void setEndEffect(double effect) { m_endEffect = effect; }
    double stopEffect() const { return m_stopEffect; }
    void setStopEffect(double effect) { m_stopEffect = effect; }

    bool isPlaying() const;
    // How long a frame takes to appear or to give way (milliseconds).
    void setTransitionDuration(int milliseconds) { m_transitionDuration = milliseconds; }
    // The frame as it stands on screen, at the size it is shown (null
    // before the first frame).
    QImage currentFrame() const { return m_frame; }

signals:
    void notification();
    void mouseButton(int button);
    // The movie reached its end by itself, or broke off after its first frame.
    void playingFinished();
    // The movie is missing or cannot be decoded; the view stays black.
    void playbackFailed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void play();
    void stop();
    void close();
    void takeFrame();
    void fail();
    void endPlay();
    void updateScaling();
    void startTransition(const QImage &from, bool toBlack, int effectNumber);
    int entryEffectNumber() const;
    QImage imageOnScreen() const;
    QRect frameRect(const QSize &frameSize) const;

    enum class PlayState { Idle, Starting, Playing };

    MediaClip *m_clip;
    QVariantAnimation *m_transition;
    QString m_fileName;
    int m_playCommand = 0;
    int m_effect = 0;
    int m_displayMode = FitKeepingAspect;
    QString m_entryEffect;
    double m_endEffect = 0;
    double m_stopEffect = 0;
    int m_transitionDuration = 400;
    PlayState m_state = PlayState::Idle;
    QImage m_frame;
    bool m_blackedOut = false;
    std::unique_ptr<TransitionRenderer> m_renderer;
};
