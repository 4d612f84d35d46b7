#include "autoshow/autoshowwindow.h"

#include "autoshow/songplayer.h"
#include "mediaviews/videoview.h"
#include "pictures/decodeservice.h"
#include "pictures/imageview.h"
#include "platform/memorypolicy.h"
#include "platform/screenawake.h"
#include "platform/screenplacement.h"
#include "platform/windowsystem.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {
constexpr int MovieWatchMs = 500;
// The show goes through its lists in order and comes back to a picture only
// when a list starts over: the cache keeps a short list's pictures (a few
// dozen at pane size) without growing with a long one.
constexpr qint64 PictureCacheBytes = 16 * 1024 * 1024;
} // namespace

AutoShowWindow::AutoShowWindow(const QString &showDir, const QString &homeDir, ProcessLauncher &launcher,
                               const QString &ownSongPlayer, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_showDir(showDir)
    , m_decoder(std::make_unique<DecodeService>())
    , m_stage(new AutoShowStage(*m_decoder, this))
    , m_songs(new SongPlayer(launcher, homeDir, ownSongPlayer, this))
    , m_fullNames(showDir + QStringLiteral("Full"))
    , m_videoNames(showDir + QStringLiteral("Video"))
    , m_imageNames(showDir + QStringLiteral("Image"))
    , m_songNames(showDir + QStringLiteral("Songs"), ListQueue::EmptyLines::Skipped)
{
    setObjectName(QStringLiteral("AutoShow"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(AutoShowStage::designedSize());
    m_stage->place(rect());
    m_decoder->setCacheLimit(PictureCacheBytes);
    connectViews();
    setPacing(Pacing());

    m_placeEnd.setSingleShot(true);
    connect(&m_placeEnd, &QTimer::timeout, this, &AutoShowWindow::moveOn);
    m_movieWatch.setInterval(MovieWatchMs);
    connect(&m_movieWatch, &QTimer::timeout, this, &AutoShowWindow::watchMovie);
    connect(m_songs, &SongPlayer::playingFinished, this, &AutoShowWindow::songFinished);
    connect(qApp, &QGuiApplication::screenRemoved, this, &AutoShowWindow::screenDisconnected);
}

// The picture views decode through the window's decoder: they go first.
// What the window's pictures and players held goes back to the system.
AutoShowWindow::~AutoShowWindow()
{
    delete m_stage;
    MemoryPolicy::releaseFreeMemorySoon();
}

// The views would keep a double-click to themselves; the cycle goes on
// as the views on screen finish.
void AutoShowWindow::connectViews()
{
    m_stage->filterViewEvents(this);
    connect(&m_stage->fullView(), &ImageView::transitionFinished, this, &AutoShowWindow::fullPictureFinished);
    for (const Pair &pair : m_stage->pairs()) {
        VideoView *movie = pair.movie;
        connect(movie, &VideoView::playingFinished, this, [this, movie] { movieEnded(movie); });
        connect(movie, &VideoView::playbackFailed, this, [this, movie] { movieFailed(movie); });
    }
}

void AutoShowWindow::setTransitionClock(TransitionClock *clock)
{
    m_stage->setTransitionClock(clock);
}

void AutoShowWindow::setPacing(const Pacing &pacing)
{
    m_pacing = pacing;
    for (const Pair &pair : m_stage->pairs())
        pair.movie->setTransitionDuration(pacing.movieDepartureMs);
}

void AutoShowWindow::setSongRetryInterval(int milliseconds)
{
    m_songs->setMinimumInterval(milliseconds);
}

// A screen connected or disconnected while the show plays: it moves to the
// screen it is given at once and lays itself out there again.
void AutoShowWindow::setDisplay(QScreen *screen, bool fillScreen)
{
    if (m_screen)
        disconnect(m_screen, &QScreen::geometryChanged, this, &AutoShowWindow::placeOnScreen);
    m_screen = screen;
    m_fillScreen = fillScreen;
    if (screen)
        connect(screen, &QScreen::geometryChanged, this, &AutoShowWindow::placeOnScreen);
    if (m_loaded && !m_leaving)
        placeOnScreen();
}

// Its screen disconnected, and no other given yet: the show goes on on the
// screen that is left first.
void AutoShowWindow::screenDisconnected(QScreen *screen)
{
    if (screen == m_screen)
        setDisplay(QGuiApplication::primaryScreen(), m_fillScreen);
}

void AutoShowWindow::setScreenSaver(ScreenSaver *screenSaver)
{
    m_awake = std::make_unique<ScreenAwake>(screenSaver, QStringLiteral("An automatic show is playing"));
}

QRect AutoShowWindow::stageOn(const QRect &screen, bool fillScreen)
{
    const QSize designed = AutoShowStage::designedSize();
    QRect stage(QPoint(), fillScreen ? designed.scaled(screen.size(), Qt::KeepAspectRatio) : designed);
    stage.moveCenter(screen.center());
    return stage;
}

void AutoShowWindow::placeOnScreen()
{
    if (!m_screen) {
        // The window alone, at the layout's size.
        setFixedSize(AutoShowStage::designedSize());
        m_stage->place(rect());
        ScreenPlacement::centre(*this);
        return;
    }
    // The whole screen goes black; the layout lies in its middle.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!WindowSystem::placesWindows()) {
        // Full screen on the screen's output, at the size the compositor
        // gives; the stage follows in resizeEvent.
        if (isVisible())
            WindowSystem::cover(*this, m_screen, WindowSystem::Showing::Plain);
        else
            setScreen(m_screen);
        placeStage(size());
        return;
    }
    ScreenPlacement::putOn(*this, m_screen);
    setGeometry(m_screen->geometry());
    placeStage(m_screen->geometry().size());
}

void AutoShowWindow::placeStage(const QSize &window)
{
    m_stage->place(stageOn(QRect(QPoint(), window), m_fillScreen));
}

void AutoShowWindow::setVisible(bool visible)
{
    if (visible && m_screen)
        WindowSystem::fullScreenWhenShown(*this, m_screen);
    QWidget::setVisible(visible);
}

void AutoShowWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_screen && !WindowSystem::placesWindows())
        placeStage(size());
}

void AutoShowWindow::load()
{
    m_effects.FillEffectPool();
    placeOnScreen();
    m_loaded = true;
    setCursor(Qt::BlankCursor);
    if (m_awake)
        m_awake->hold();
    m_fullNames.load();
    m_videoNames.load();
    m_imageNames.load();
    m_songNames.load();
    playNextSong();
    m_place = 0;
    showFullPicture();
    emit placeShown(m_place);
}

// Only the views on screen pace the cycle: a stale event of a view that has
// gone, or a late error after a movie has ended, is let go.
void AutoShowWindow::fullPictureFinished()
{
    if (m_leaving || m_place != 0 || m_placeEnd.isActive())
        return;
    m_placeEnd.start(m_pacing.fullPictureDwellMs);
}

bool AutoShowWindow::isMovieOnScreen(const VideoView *movie) const
{
    return !m_leaving && m_place != 0 && m_stage->pairs()[m_place - 1].movie == movie;
}

// A movie that reports its end after all also ends a hold of its pair.
void AutoShowWindow::movieEnded(VideoView *movie)
{
    if (isMovieOnScreen(movie))
        m_placeEnd.start(m_pacing.movieDepartureMs);
}

// A movie that cannot be played would end its pair at once, and a show with
// a broken movie would flicker through the quarters: its picture stays.
void AutoShowWindow::movieFailed(VideoView *movie)
{
    if (isMovieOnScreen(movie) && !m_placeEnd.isActive())
        m_placeEnd.start(m_pacing.brokenMovieHoldMs);
}

// A decoder that stalls (a damaged file, a starved machine) would leave
// its pair on screen for ever without an end or an error: the show would
// freeze. Every new frame is a new picture, so a movie that still plays,
// even a still scene, keeps the watch quiet.
void AutoShowWindow::watchMovie()
{
    if (m_place == 0 || m_placeEnd.isActive())
        return;
    const qint64 frameKey = m_stage->pairs()[m_place - 1].movie->currentFrame().cacheKey();
    if (frameKey != m_lastFrameKey) {
        m_lastFrameKey = frameKey;
        m_stillForMs = 0;
        return;
    }
    m_stillForMs += MovieWatchMs;
    if (m_stillForMs >= m_pacing.stuckMovieMs)
        moveOn();
}

void AutoShowWindow::moveOn()
{
    m_placeEnd.stop();
    m_lastFrameKey = 0;
    m_stillForMs = 0;
    hidePlace(m_place);
    m_place = (m_place + 1) % Places;
    m_effects.refillCheck();
    if (m_place == 0)
        showFullPicture();
    else
        showPair(m_stage->pairs()[m_place - 1]);
    emit placeShown(m_place);
}

void AutoShowWindow::hidePlace(int place)
{
    if (place == 0) {
        m_stage->fullView().hide();
        return;
    }
    const Pair &pair = m_stage->pairs()[place - 1];
    pair.movie->hide();
    pair.picture->hide();
}

void AutoShowWindow::showFullPicture()
{
    ImageView &view = m_stage->fullView();
    showPicture(view, m_fullNames.takeHead());
    view.show();
    view.setChangeActive(true);
}

// The movie takes the first effect number (its arrival, its end and its
// stop effects follow from it), the picture the second.
void AutoShowWindow::showPair(const Pair &pair)
{
    pair.movie->show();
    pair.picture->show();
    const int movieEffect = m_effects.takeHead();
    pair.movie->setEntryEffect(QString::number(movieEffect));
    pair.movie->setEndEffect(movieEffect + 1.0);
    pair.movie->setStopEffect(movieEffect + 2.0);
    pair.movie->setFileName(m_showDir + m_videoNames.takeHead());
    showPicture(*pair.picture, m_imageNames.takeHead());
    pair.picture->setChangeActive(true);
    pair.movie->setPlayCommand(VideoView::Play);
    m_movieWatch.start();
}

void AutoShowWindow::showPicture(ImageView &view, const QString &name)
{
    view.setLoadMode(0);
    view.setLoadModeEnabled(false);
    view.refresh();
    view.setEffect(m_effects.takeHead());
    view.setFileName(m_showDir + name);
}

void AutoShowWindow::songFinished()
{
    if (!m_leaving)
        playNextSong();
}

// A show without songs plays without a song player: there is nothing for
// one to play, and it would only fail and be started again.
void AutoShowWindow::playNextSong()
{
    const QString song = m_songNames.takeHead();
    if (!song.isEmpty())
        m_songs->play(m_showDir + song);
}

void AutoShowWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        leave();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AutoShowWindow::mouseDoubleClickEvent(QMouseEvent *)
{
    leave();
}

bool AutoShowWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        leave();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AutoShowWindow::leave()
{
    if (m_leaving)
        return;
    m_leaving = true;
    m_placeEnd.stop();
    m_movieWatch.stop();
    for (const Pair &pair : m_stage->pairs()) {
        pair.movie->setPlayCommand(VideoView::Stop);
        pair.movie->setPlayCommand(VideoView::Close);
    }
    m_songs->end();
    if (m_awake)
        m_awake->release();
    hide();
    emit left();
}
