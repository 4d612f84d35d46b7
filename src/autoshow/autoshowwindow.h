#pragma once

#include "autoshow/autoshowstage.h"
#include "autoshow/effectpool.h"
#include "autoshow/listqueue.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <memory>

class DecodeService;
class ImageView;
class ProcessLauncher;
class QScreen;
class ScreenAwake;
class ScreenSaver;
class SongPlayer;
class TransitionClock;
class VideoView;

// The automatic show, "AutoShow": a borderless black window that plays a
// show by itself. One picture fills the window, then four pairs of a movie
// and a picture go round the quarters, the movie clockwise and its picture
// in the opposite quarter, then the next full picture, and so on for as
// long as the window is open. Every picture and movie gets its transition
// from a pool of effect numbers drawn at random; songs play throughout.
//
// The media come from four list files in the show folder, "Full", "Video",
// "Image" and "Songs"; each is read again when it has run out. Empty lines
// of "Songs" are passed over, and a show without songs starts no song
// player. Escape or a double-click anywhere leaves the show.
//
// Given a screen, the window fills it with black, the show's own layout in
// its middle (at its designed size, or the largest size of its proportion
// that fits), the mouse pointer hidden and the screen saver held off.
class AutoShowWindow : public QWidget
{
    Q_OBJECT

public:
    // How long the show lingers where nothing else paces it.
    struct Pacing
    {
        // The full picture stays this long after its transition, so a
        // picture without one is seen and not just flashed.
        int fullPictureDwellMs = 4000;
        // A movie that cannot be played keeps its pair on screen this long.
        int brokenMovieHoldMs = 5000;
        // A movie that ended gives way to black through its end effect
        // before the next pair comes.
        int movieDepartureMs = 400;
        // A movie whose picture has stood still this long (no new frame,
        // no end reported) counts as stuck, and its pair ends.
        int stuckMovieMs = 10000;
    };

    // The five places of the cycle: the full picture, then the four pairs.
    static constexpr int Places = AutoShowStage::Pairs + 1;

    AutoShowWindow(const QString &showDir, const QString &homeDir, ProcessLauncher &launcher,
                   const QString &ownSongPlayer, QWidget *parent = nullptr);
    ~AutoShowWindow() override;

    void setPacing(const Pacing &pacing);
    // Paces the pictures' transitions by another clock than the steady one.
    void setTransitionClock(TransitionClock *clock);
    // Shortens the wait between song player starts (tests).
    void setSongRetryInterval(int milliseconds);
    // Plays on that screen, filling it with black, the layout at its
    // designed size or as large as fits; none: the window alone, centred.
    // A show playing moves there at once, and follows the screen's size
    // when it changes; should the screen be disconnected, it goes on on
    // the primary one.
    void setDisplay(QScreen *screen, bool fillScreen);
    // Held off from load until the show is left; none: left alone.
    void setScreenSaver(ScreenSaver *screenSaver);
    // Where the layout lies on a screen of that geometry.
    static QRect stageOn(const QRect &screen, bool fillScreen);

    // Reads the lists, starts the first song and the first full picture.
    void load();

    // Where the cycle stands: 0 the full picture, 1 to 4 the pairs in turn.
    int place() const { return m_place; }
    const EffectPool &effectPool() const { return m_effects; }
    // The decoder every picture view of the window reads through.
    DecodeService &decoder() { return *m_decoder; }

    // On Wayland a window on a screen is shown full screen there.
    void setVisible(bool visible) override;

signals:
    // The views of a place of the cycle are on screen (0 the full picture,
    // 1 to 4 the pairs).
    void placeShown(int place);
    // The lecturer left the show; the window has hidden itself.
    void left();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Pair = AutoShowStage::Pair;

    void connectViews();
    void placeOnScreen();
    // The layout in the middle of a window of that size, at its designed
    // size or filling it.
    void placeStage(const QSize &window);
    void screenDisconnected(QScreen *screen);

    void fullPictureFinished();
    bool isMovieOnScreen(const VideoView *movie) const;
    void movieEnded(VideoView *movie);
    void movieFailed(VideoView *movie);
    void watchMovie();
    void moveOn();
    void hidePlace(int place);
    void showFullPicture();
    void showPair(const Pair &pair);
    void showPicture(ImageView &view, const QString &name);
    void songFinished();
    void playNextSong();
    void leave();

    QString m_showDir;
    Pacing m_pacing;
    // One decoder for all five picture views, so a picture shown in several
    // quarters is decoded and kept once, and the window runs one pair of
    // decode threads rather than a pair for every view.
    std::unique_ptr<DecodeService> m_decoder;
    AutoShowStage *m_stage;
    SongPlayer *m_songs;

    ListQueue m_fullNames;
    ListQueue m_videoNames;
    ListQueue m_imageNames;
    ListQueue m_songNames;
    EffectPool m_effects;

    int m_place = 0;
    QTimer m_placeEnd;
    QTimer m_movieWatch;
    qint64 m_lastFrameKey = 0;
    int m_stillForMs = 0;
    bool m_loaded = false;
    bool m_leaving = false;
    QPointer<QScreen> m_screen;
    bool m_fillScreen = false;
    std::unique_ptr<ScreenAwake> m_awake;
};
