/*
 * Plays a movie file through a media player that sends its frames to a video sink. Each valid
 * frame is turned into an image, kept, and painted fitted to the widget. play sets a flag so the
 * first frame after it emits ready exactly once. setFileName and stopAndClose drop the kept image,
 * so a frame from the previous movie is never painted.
 */
#include "presentation/movieview.h"

#include "presentation/windowlook.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

MovieView::MovieView(QWidget *parent)
    : QWidget(parent)
    , m_player(new QMediaPlayer(this))
    , m_audio(new QAudioOutput(this))
    , m_sink(new QVideoSink(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MovieView::onFrame);
}

MovieView::~MovieView()
{
    m_player->stop();
}

void MovieView::setFileName(const QString &path)
{
    m_fileName = path;
    m_frame = QImage();
    m_player->setSource(QUrl::fromLocalFile(path));
}

void MovieView::play()
{
    m_waitingForFirstFrame = true;
    m_player->play();
}

void MovieView::stopAndClose()
{
    m_waitingForFirstFrame = false;
    m_player->stop();
    // Clearing the source after stopping is what lets the player release the file.
    m_player->setSource(QUrl());
    m_frame = QImage();
}

bool MovieView::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

void MovieView::onFrame(const QVideoFrame &frame)
{
    // An invalid frame is skipped. The last image stays on screen, and ready still waits for a
    // valid frame.
    if (!frame.isValid())
        return;
    m_frame = frame.toImage();
    update();
    if (m_waitingForFirstFrame) {
        m_waitingForFirstFrame = false;
        emit ready();
    }
}

void MovieView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    WindowLook::drawFitted(painter, rect(), m_frame);
}

void MovieView::mousePressEvent(QMouseEvent *event)
{
    // A button number of 0 means there is nothing to report, so only nonzero numbers are emitted.
    if (const int button = WindowLook::buttonNumber(*event))
        emit mouseButton(button);
}
