#include "controls/videoview.h"

#include "controls/effecttable.h"
#include "controls/mousebuttonnumber.h"
#include "controls/transitionrenderer.h"
#include "controls/videoframefeed.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVariantAnimation>

#include <utility>

VideoView::VideoView(QWidget *parent)
    : QWidget(parent)
    , m_feed(std::make_unique<VideoFrameFeed>())
    , m_sound(new QAudioOutput(this))
    , m_transition(new QVariantAnimation(this))
    , m_startWatch(new QTimer(this))
{
    m_startWatch->setSingleShot(true);
    connect(m_startWatch, &QTimer::timeout, this, &VideoView::fail);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_transition->setStartValue(0.0);
    m_transition->setEndValue(1.0);
    connect(m_transition, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_transition, &QVariantAnimation::finished, this, [this] {
        m_renderer.reset();
        update();
    });
    connect(m_feed.get(), &VideoFrameFeed::pictureReady, this, &VideoView::takeFrame);
    updateScaling();
    createPlayer();
}

void VideoView::createPlayer()
{
    m_player = new QMediaPlayer(this);
    m_player->setVideoSink(m_feed->sink());
    m_player->setAudioOutput(m_sound);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && m_state != PlayState::Idle)
            endPlay();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, &VideoView::fail);
}

// The decoder may still send late errors about a movie that failed; a fresh
// player keeps them away from the next one.
void VideoView::replacePlayer()
{
    m_player->disconnect(this);
    m_player->stop();
    m_player->setVideoSink(nullptr);
    m_player->setAudioOutput(nullptr);
    m_player->deleteLater();
    createPlayer();
}

// Nothing of the player or its sink may reach the view once it is being
// torn down, so both go before the view's own members.
VideoView::~VideoView()
{
    m_feed->disconnect(this);
    m_startWatch->stop();
    m_player->disconnect(this);
    m_player->stop();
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
        m_feed->setScaling(QSize(), Qt::KeepAspectRatio);
    else
        m_feed->setScaling(size(), m_displayMode == Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
}

bool VideoView::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

// The source is given to the player only when the file is there, so a
// missing movie leaves the view black without a detour through the decoder.
void VideoView::play()
{
    m_player->stop();
    m_transition->stop();
    m_feed->clear();
    m_frame = QImage();
    m_blackedOut = false;
    update();
    m_state = PlayState::Starting;
    const QFileInfo file(m_fileName);
    if (!file.isFile() || !file.isReadable()) {
        fail();
        return;
    }
    // Given anew each time: replaying from a source that has just reached its
    // end sometimes leaves the decoder running without ever finishing.
    m_player->setSource(QUrl());
    m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    m_startWatch->start(m_startTimeout);
    m_player->play();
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
    m_player->stop();
    m_player->setSource(QUrl());
    m_feed->clear();
    m_transition->stop();
    m_renderer.reset();
    m_frame = QImage();
    m_blackedOut = true;
    update();
}

void VideoView::takeFrame()
{
    const QImage image = m_feed->takePicture();
    if (m_state == PlayState::Idle || m_blackedOut || image.isNull())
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
// reached its end, so it never stands frozen on screen.
void VideoView::fail()
{
    const PlayState state = std::exchange(m_state, PlayState::Idle);
    if (state == PlayState::Idle)
        return;
    m_startWatch->stop();
    replacePlayer();
    if (state == PlayState::Starting)
        emit playbackFailed();
    else
        endPlay();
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
