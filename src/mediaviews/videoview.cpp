#include "mediaviews/videoview.h"

#include "media/mediaclip.h"
#include "transitions/effecttable.h"
#include "transitions/transitionrenderer.h"
#include "widgets/mousebuttonnumber.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <utility>

VideoView::VideoView(QWidget *parent)
    : VideoView(MediaOutputs::system(), parent)
{
}

VideoView::VideoView(const MediaOutputs &outputs, QWidget *parent)
    : QWidget(parent)
    , m_clip(new MediaClip(MediaClip::Content::MovieAndSound, outputs, this))
    , m_transition(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_transition->setStartValue(0.0);
    m_transition->setEndValue(1.0);
    connect(m_transition, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_transition, &QVariantAnimation::finished, this, [this] {
        m_renderer.reset();
        update();
    });
    connect(m_clip, &MediaClip::pictureReady, this, &VideoView::takeFrame);
    connect(m_clip, &MediaClip::finished, this, [this] {
        if (m_state != PlayState::Idle)
            endPlay();
    });
    connect(m_clip, &MediaClip::failed, this, &VideoView::fail);
    updateScaling();
}

// The clip stops before the view's members go, so nothing of it reaches a
// view being torn down.
VideoView::~VideoView()
{
    m_clip->disconnect(this);
    m_clip->stop();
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
        m_clip->setPictureBounds(QSize(), Qt::KeepAspectRatio);
    else
        m_clip->setPictureBounds(size(), m_displayMode == Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
}

bool VideoView::isPlaying() const
{
    return m_clip->isPlaying();
}

// The file goes to the engine only when it is there, so a missing movie
// leaves the view black without a detour through the decoder.
void VideoView::play()
{
    m_transition->stop();
    m_clip->stop();
    m_frame = QImage();
    m_blackedOut = false;
    update();
    m_state = PlayState::Starting;
    const QFileInfo file(m_fileName);
    if (!file.isFile() || !file.isReadable()) {
        fail();
        return;
    }
    m_clip->play(file.absoluteFilePath());
}

void VideoView::stop()
{
    m_state = PlayState::Idle;
    const bool hadPicture = !m_frame.isNull() && !m_blackedOut;
    m_clip->stop();
    if (hadPicture)
        startTransition(imageOnScreen(), true, int(m_stopEffect));
}

void VideoView::close()
{
    m_state = PlayState::Idle;
    m_clip->stop();
    m_transition->stop();
    m_renderer.reset();
    m_frame = QImage();
    m_blackedOut = true;
    update();
}

void VideoView::takeFrame()
{
    const QImage image = m_clip->takePicture();
    if (m_state == PlayState::Idle || m_blackedOut || image.isNull())
        return;
    const QImage previous = imageOnScreen();
    m_frame = image;
    if (m_state == PlayState::Starting) {
        m_state = PlayState::Playing;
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
    if (state == PlayState::Playing)
        endPlay();
    else
        emit playbackFailed();
}

void VideoView::endPlay()
{
    m_state = PlayState::Idle;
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
