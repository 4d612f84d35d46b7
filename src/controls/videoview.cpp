#include "controls/videoview.h"

#include "controls/effecttable.h"
#include "controls/mousebuttonnumber.h"
#include "controls/movieplayerhost.h"
#include "controls/transitionrenderer.h"
#include "controls/videoframefeed.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <utility>

VideoView::VideoView(QWidget *parent)
    : QWidget(parent)
    , m_transition(new QVariantAnimation(this))
    , m_startWatch(new QTimer(this))
{
    m_startWatch->setSingleShot(true);
    // Never early: when it runs out, a play still unanswered means a hung player.
    m_startWatch->setTimerType(Qt::PreciseTimer);
    connect(m_startWatch, &QTimer::timeout, this, &VideoView::fail);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_transition->setStartValue(0.0);
    m_transition->setEndValue(1.0);
    connect(m_transition, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_transition, &QVariantAnimation::finished, this, [this] {
        m_renderer.reset();
        update();
    });
    createPlayer();
}

void VideoView::createPlayer()
{
    m_player = new MoviePlayerHost(MoviePlayerHost::Media::Movie, this);
    connect(&m_player->frames(), &VideoFrameFeed::pictureReady, this, &VideoView::takeFrame);
    connect(m_player, &MoviePlayerHost::movieSwitched, this, &VideoView::acceptNewMovie);
    connect(m_player, &MoviePlayerHost::reachedEnd, this, [this] {
        if (m_state != PlayState::Idle)
            endPlay();
    });
    connect(m_player, &MoviePlayerHost::failed, this, &VideoView::fail);
    updateScaling();
}

// A player that has not answered a command for the whole start time is
// stuck inside the multimedia backend; waiting for it would freeze the
// lecture, so it is left behind and a fresh one takes over.
void VideoView::replaceHungPlayer()
{
    m_player->frames().disconnect(this);
    m_player->disconnect(this);
    m_player->abandon();
    delete m_player;
    createPlayer();
}

// Nothing of the player or its sink may reach the view once it is being
// torn down, so both go before the view's own members.
VideoView::~VideoView()
{
    m_startWatch->stop();
    m_player->frames().disconnect(this);
    m_player->disconnect(this);
    delete m_player;
}

void VideoView::setFileName(const QString &fileName)
{
    close();
    m_fileName = fileName;
}

void VideoView::setPlayCommand(int number)
{
    m_playCommand = number;
    if (number == Play)
        perform(Command::Play);
    else if (number == Stop)
        perform(Command::Stop);
    else if (number == Close)
        perform(Command::Close);
}

void VideoView::perform(Command command)
{
    switch (command) {
    case Command::Play:
        play();
        break;
    case Command::Stop:
        stop();
        break;
    case Command::Close:
        close();
        break;
    }
}

void VideoView::setDisplayMode(int mode)
{
    m_displayMode = mode;
    updateScaling();
    update();
}

// Frames come already scaled to the rectangle they are shown in.
void VideoView::updateScaling()
{
    if (m_displayMode == NaturalSize)
        m_player->frames().setScaling(QSize(), Qt::KeepAspectRatio);
    else
        m_player->frames().setScaling(size(), m_displayMode == Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
}

bool VideoView::isPlaying() const
{
    return m_player->isPlaying();
}

// The source is given to the player only when the file is there, so a
// missing movie leaves the view black without a detour through the decoder.
void VideoView::play()
{
    if (m_player->hasStalledFor(m_startTimeout))
        replaceHungPlayer();
    m_transition->stop();
    m_player->frames().clear();
    m_frame = QImage();
    m_blackedOut = false;
    update();
    m_state = PlayState::Loading;
    const QFileInfo file(m_fileName);
    if (!file.isFile() || !file.isReadable()) {
        fail();
        return;
    }
    m_player->play(file.absoluteFilePath());
    m_startWatch->start(m_startTimeout);
}

// The player let go of the previous movie: the frames that come from now on
// are the new one's.
void VideoView::acceptNewMovie()
{
    if (m_state != PlayState::Loading)
        return;
    m_player->frames().clear();
    m_state = PlayState::Starting;
}

void VideoView::stop()
{
    m_state = PlayState::Idle;
    m_startWatch->stop();
    const bool hadPicture = !m_frame.isNull() && !m_blackedOut;
    m_player->stop();
    if (hadPicture)
        startTransition(imageOnScreen(), true, int(m_stopEffect));
}

void VideoView::close()
{
    m_state = PlayState::Idle;
    m_startWatch->stop();
    m_player->close();
    m_player->frames().clear();
    m_transition->stop();
    m_renderer.reset();
    m_frame = QImage();
    m_blackedOut = true;
    update();
}

void VideoView::takeFrame()
{
    const QImage image = m_player->frames().takePicture();
    if (m_state == PlayState::Idle || m_state == PlayState::Loading || m_blackedOut || image.isNull())
        return;
    const QImage previous = imageOnScreen();
    m_frame = image;
    if (m_state == PlayState::Starting) {
        m_state = PlayState::Playing;
        m_startWatch->stop();
        startTransition(previous, false, entryEffectNumber());
        emit notification();
    }
    update();
}

// A movie that fails before its first frame is reported once and leaves
// the view black; one that breaks off later ends there, like a movie that
// reached its end, so it never stands frozen on screen. The next movie gets
// a fresh player, which keeps late errors of this one away from it.
void VideoView::fail()
{
    const PlayState state = std::exchange(m_state, PlayState::Idle);
    if (state == PlayState::Idle)
        return;
    m_startWatch->stop();
    if (m_player->hasStalledFor(m_startTimeout))
        replaceHungPlayer();
    else
        m_player->renew();
    if (state == PlayState::Playing)
        endPlay();
    else
        emit playbackFailed();
}

void VideoView::endPlay()
{
    m_state = PlayState::Idle;
    m_startWatch->stop();
    startTransition(imageOnScreen(), true, int(m_endEffect));
    emit playingFinished();
}

// The entry effect stored as text wins over Effect when it names an effect.
int VideoView::entryEffectNumber() const
{
    bool isNumber = false;
    const int entry = m_entryEffect.trimmed().toInt(&isNumber);
    return isNumber && EffectTable::hasTransition(entry) ? entry : m_effect;
}

// The old look gives way to what the view shows next (the first frame, or
// black) through the numbered effect; a number without one changes at once.
void VideoView::startTransition(const QImage &from, bool toBlack, int effectNumber)
{
    m_transition->stop();
    m_renderer.reset();
    m_blackedOut = toBlack;
    update();
    if (!EffectTable::hasTransition(effectNumber) || m_transitionDuration <= 0)
        return;
    const QImage to = imageOnScreen();
    const QImage fromAtSize = from.size() == to.size() ? from : from.scaled(to.size());
    m_renderer = std::make_unique<TransitionRenderer>(fromAtSize, to, effectNumber);
    m_transition->setDuration(m_transitionDuration);
    m_transition->start();
}

// What the view shows when no transition runs: the movie's current frame,
// or black before the first frame and after the movie gave way.
QImage VideoView::imageOnScreen() const
{
    const QSize size = m_frame.isNull() ? this->size() : m_frame.size();
    if (!m_blackedOut && !m_frame.isNull())
        return m_frame;
    QImage black(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_RGB32);
    black.fill(Qt::black);
    return black;
}

QRect VideoView::frameRect(const QSize &frameSize) const
{
    switch (m_displayMode) {
    case Stretch:
        return rect();
    case NaturalSize:
        return QRect(QPoint(), frameSize).translated(rect().center() - QRect(QPoint(), frameSize).center());
    default: {
        const QSize fitted = frameSize.scaled(size(), Qt::KeepAspectRatio);
        return QRect(QPoint(), fitted).translated(rect().center() - QRect(QPoint(), fitted).center());
    }
    }
}

void VideoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage shown = m_renderer ? m_renderer->render(m_transition->currentValue().toReal()) : imageOnScreen();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(frameRect(shown.size()), shown);
}

void VideoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateScaling();
}

void VideoView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit mouseButton(MouseButtonNumber::of(event->button()));
}
