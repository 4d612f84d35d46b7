/*
 * Shows a picture file in a widget. Assigning a file records it and asks PendingPicture for a
 * decode at the view's device-pixel size. applyLoaded then either settles the result at once or
 * gives a TransitionRenderer the frame last on screen and the newly composed frame. While a
 * renderer exists, the precise frame timer calls advanceFrame, which renders by the clock's
 * elapsed fraction until it reaches 1. paintEvent draws the renderer's frame, a held last frame or
 * the settled frame, and keeps what it drew so the next transition starts from it. Reading the
 * full picture, and printing, first force any pending decode to finish.
 */
#include "pictures/imageview.h"

#include "pictures/pictureloader.h"
#include "transitions/transitionclock.h"
#include "transitions/transitionrenderer.h"
#include "transitions/transitiontiming.h"
#include "widgets/colourvalue.h"
#include "widgets/mousebuttonnumber.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

// Print-area values are multiplied by the device's dots per inch and divided by this.
constexpr double kTwipsPerInch = 1440.0;
// Pen width in pixels; half of it insets the highlight rectangle so the whole stroke lies inside
// the widget.
constexpr int kHighlightPen = 2;

// One frame per refresh of the screen the view is on.
int frameIntervalMs(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    // With no screen, or a rate of 1 Hz or less, 60 Hz is used: 60 Hz gives floor(16.67) = 16 ms,
    // 144 Hz gives 6 ms, and the max keeps the interval at least 1 ms.
    const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    return std::max(1, int(std::floor(1000.0 / rate)));
}

} // namespace

ImageView::ImageView(QWidget *parent)
    : QWidget(parent)
    , m_clock(TransitionClock::steady())
{
    // Black is the colour composeFrame fills behind the picture and paintEvent fills around a
    // frame of the wrong size.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // paintEvent covers the whole widget itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &ImageView::advanceFrame);
    connect(&m_pending, &PendingPicture::arrived, this, &ImageView::applyLoaded);
    // An empty frame gives paintEvent something to draw before any file; it is null while the view
    // has zero size.
    m_settledFrame = composeFrame(QImage());
}

ImageView::~ImageView() = default;

void ImageView::setFileName(const QString &path)
{
    // Called first, so a running transition completes and the earlier decode is dropped before the
    // new path is stored.
    takeFileName(path);
    // An empty path empties the view at once, with no transition and no announceFinished call.
    if (path.isEmpty()) {
        m_shown = QImage();
        m_naturalSize = QSize();
        settle(composeFrame(QImage()));
        return;
    }
    // Read from the file ahead of the decode, so PictureWidth and PictureHeight answer while it is
    // pending.
    m_naturalSize = PictureLoader::naturalSize(path, pictureKind() == PictureKind::Targa);
    // Captured now, so changing Effect or EffectSpeed before the decode arrives does not change
    // this picture's transition.
    m_pendingEffect = m_effect;
    m_pendingSpeed = m_effectSpeed;
    startLoad(false);
}

void ImageView::showDecoded(const QString &path, const QImage &decoded)
{
    if (path.isEmpty()) {
        setFileName(path);
        return;
    }
    takeFileName(path);
    m_loadedAsTarga = pictureKind() == PictureKind::Targa;
    // A null decode leaves the natural size empty; the fallback then stores the null image's 0x0
    // size.
    m_naturalSize = decoded.isNull() ? QSize() : PictureLoader::naturalSize(path, m_loadedAsTarga);
    if (m_naturalSize.isEmpty())
        m_naturalSize = decoded.size();
    // Shown directly with the current effect, without going through PendingPicture.
    beginShowing(decoded, m_effect, m_effectSpeed);
}

// Ends what the previous file was doing: its transition completes, its
// decode is no longer waited for, and its full-size copy is let go.
void ImageView::takeFileName(const QString &path)
{
    completeTransition();
    m_fileName = path;
    m_full = QImage();
    m_pending.drop();
}

void ImageView::prepareFor(PictureKind kind)
{
    // Repaints synchronously before and after emptying; the kind is set last, so it applies only
    // to the next file.
    refresh();
    setFileName(QString());
    refresh();
    setPictureKind(kind);
}

void ImageView::prepareForFile(const QString &path, PictureKind kind)
{
    prepareFor(kind);
    setFileName(path);
}

void ImageView::forgetFrameOnScreen()
{
    completeTransition();
    // A decode still pending will settle in applyLoaded without a transition, and clearing
    // m_lastPainted also ends paintEvent's holding of it.
    m_pendingQuiet = true;
    m_lastPainted = QImage();
}

QSize ImageView::frameSize() const
{
    // Device pixels: a 400x300 widget at ratio 1.5 gives 600x450.
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

// The bounds a decode for the view fits.
QSize ImageView::decodeSize() const
{
    // At least 1x1, so a zero-size view still asks for a size.
    return frameSize().expandedTo(QSize(1, 1));
}

void ImageView::startLoad(bool quiet)
{
    m_pendingQuiet = quiet;
    m_pendingAsTarga = pictureKind() == PictureKind::Targa;
    m_pendingSize = decodeSize();
    // Size and kind are part of the key, so a decode for another size or kind is a different
    // request.
    const DecodeKey key{m_fileName, m_pendingSize,
                        m_pendingAsTarga ? DecodeKind::Targa : DecodeKind::AsNamed};
    // A reveal map is prepared only when a transition will actually run.
    const bool moves = !quiet && TransitionTiming::durationMs(m_pendingEffect, m_pendingSpeed) > 0;
    m_pending.start(key, moves ? std::optional<int>(m_pendingEffect) : std::nullopt);
}

void ImageView::applyLoaded(const QImage &decoded, std::shared_ptr<const RevealMap> revealMap)
{
    // A natural size already read from the file is kept; a null decode clears it.
    m_loadedAsTarga = m_pendingAsTarga;
    if (decoded.isNull())
        m_naturalSize = QSize();
    else if (m_naturalSize.isEmpty())
        m_naturalSize = decoded.size();
    // Quiet loads, from a resize or after forgetFrameOnScreen, settle without a transition and
    // without reporting.
    if (m_pendingQuiet) {
        m_shown = decoded;
        settle(composeFrame(m_shown));
        return;
    }
    beginShowing(decoded, m_pendingEffect, m_pendingSpeed, std::move(revealMap));
}

void ImageView::beginShowing(const QImage &decoded, int effect, int speed,
                             std::shared_ptr<const RevealMap> revealMap)
{
    m_shown = decoded;
    const QImage target = composeFrame(decoded);
    // A file no loader reads empties the view at once.
    const int duration = decoded.isNull() ? 0 : TransitionTiming::durationMs(effect, speed);
    // A zero duration or a zero-size view settles at once; the report is queued, so
    // transitionFinished comes after the caller returns.
    if (duration <= 0 || target.isNull()) {
        settle(target);
        announceFinished();
        return;
    }
    // The renderer goes from the frame last on screen to the target, and m_settledFrame already
    // holds the end state for completeTransition and resizeEvent.
    m_renderer = std::make_unique<TransitionRenderer>(frameOnScreen(), target, effect, std::move(revealMap));
    m_settledFrame = target;
    m_transitionStart = m_clock->nowMs();
    m_transitionMs = duration;
    // Rendered at 0 before the timer starts, so the first paint has a frame.
    m_renderer->render(0.0);
    m_frameTimer.start(frameIntervalMs(this));
    update();
}

QImage ImageView::composeFrame(const QImage &picture) const
{
    const QSize size = frameSize();
    if (size.isEmpty())
        return QImage();
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(palette().color(QPalette::Window));
    if (picture.isNull())
        return frame;
    // Unlike fittedSize, this also enlarges: a 1000x500 picture in a 600x450 frame becomes
    // 600x300, drawn at (0, 75).
    const QSize fitted = picture.size().scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QImage scaled = fitted == picture.size()
        ? picture
        : picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&frame);
    painter.drawImage(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), scaled);
    return frame;
}

QImage ImageView::frameOnScreen() const
{
    // Only frames of the current size are given to the renderer, matching the target composed at
    // that size.
    if (!m_lastPainted.isNull() && m_lastPainted.size() == frameSize())
        return m_lastPainted;
    if (!m_settledFrame.isNull() && m_settledFrame.size() == frameSize())
        return m_settledFrame;
    return composeFrame(QImage());
}

void ImageView::completeTransition()
{
    if (!m_renderer)
        return;
    // The end frame is not rendered; m_lastPainted takes the settled frame so the next transition
    // starts from the end state. Nothing is reported here.
    m_renderer.reset();
    m_frameTimer.stop();
    m_lastPainted = m_settledFrame;
    update();
}

void ImageView::settle(const QImage &frame)
{
    m_settledFrame = frame;
    update();
}

void ImageView::announceFinished()
{
    QMetaObject::invokeMethod(this, &ImageView::reportFinished, Qt::QueuedConnection);
}

void ImageView::reportFinished()
{
    // Both switches are cleared before the signal, so its handlers see them cleared.
    m_changeArmed = false;
    m_changeActive = false;
    emit transitionFinished();
}

void ImageView::advanceFrame()
{
    if (!m_renderer)
        return;
    // 300 ms into a 1200 ms transition gives 0.25; m_transitionMs is positive whenever a renderer
    // exists.
    const qreal progress = qreal(m_clock->nowMs() - m_transitionStart) / m_transitionMs;
    if (progress < 1.0) {
        m_renderer->render(progress);
        update();
        return;
    }
    // At or past the end, reported directly, since this runs from the timer rather than inside a
    // setter.
    completeTransition();
    reportFinished();
}

QImage ImageView::picture()
{
    // Makes a pending decode arrive through applyLoaded first, so m_shown is the assigned picture.
    m_pending.finishNow();
    if (!m_full.isNull() || m_shown.isNull())
        return m_full.isNull() ? m_shown : m_full;
    // A decode smaller than the natural size is read again from the file with no bounds; if that
    // yields nothing, the decode itself is cached.
    if (m_shown.size() != m_naturalSize && !m_fileName.isEmpty())
        m_full = PictureLoader::loadToFit(m_fileName, QSize(), m_loadedAsTarga);
    if (m_full.isNull())
        m_full = m_shown;
    return m_full;
}

void ImageView::setPicture(const QImage &picture)
{
    completeTransition();
    m_pending.drop();
    // The given image counts as the full picture, so resizeEvent never decodes it again.
    m_full = picture;
    m_naturalSize = picture.size();
    if (picture.isNull()) {
        m_shown = QImage();
        settle(composeFrame(QImage()));
        return;
    }
    beginShowing(picture, m_effect, m_effectSpeed);
}

void ImageView::setHighlight(const QColor &colour)
{
    m_highlight = colour;
    update();
}

int ImageView::highlightColor() const
{
    return m_highlight.isValid() ? ColourValue::fromColor(m_highlight) : kNoHighlight;
}

void ImageView::setHighlightColor(int color)
{
    setHighlight(color == kNoHighlight ? QColor() : ColourValue::toColor(color));
}

QRectF ImageView::printTarget(const QPaintDevice &device)
{
    const QImage image = picture();
    if (image.isNull())
        return QRectF();
    const QRectF page(0, 0, device.width(), device.height());
    // 1440 twips at 300 dpi make 300 device dots.
    QRectF area(m_printArea.x() * device.logicalDpiX() / kTwipsPerInch,
                m_printArea.y() * device.logicalDpiY() / kTwipsPerInch,
                m_printArea.width() * device.logicalDpiX() / kTwipsPerInch,
                m_printArea.height() * device.logicalDpiY() / kTwipsPerInch);
    // An area that leaves the page is cut to it, so the whole picture still
    // prints, only smaller; no area at all means the whole page.
    area = area.intersected(page);
    // An area of all zeros, or one wholly off the page, means the whole page.
    if (area.isEmpty())
        area = page;
    // A 1000x500 picture in a 2400x2400 area fits as 2400x1200, centred 600 down from the area's
    // top.
    const QSizeF fitted = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

void ImageView::printOn(QPainter *painter)
{
    // Without an active painter, nothing is drawn.
    if (!painter || !painter->isActive())
        return;
    const QRectF target = printTarget(*painter->device());
    if (target.isEmpty())
        return;
    // save and restore keep the caller's render hints unchanged.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, picture());
    painter->restore();
}

void ImageView::setClock(TransitionClock *clock)
{
    m_clock = clock ? clock : TransitionClock::steady();
}

void ImageView::refresh()
{
    // Synchronous, unlike update, which only schedules a paint.
    repaint();
}

void ImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // While the next picture decodes, the screen keeps what it showed, so
    // emptying and loading in one go never flashes the empty view.
    const bool holding = !m_renderer && m_pending.isPending() && !m_pendingQuiet
        && m_lastPainted.size() == frameSize();
    const QImage frame = m_renderer ? m_renderer->frame() : holding ? m_lastPainted : m_settledFrame;
    // The opaque view must cover what a smaller or null frame leaves, for example a frame composed
    // before a resize.
    if (frame.size() != frameSize())
        painter.fillRect(rect(), palette().color(QPalette::Window));
    // Drawn at logical size, so each frame pixel lands on one device pixel.
    painter.drawImage(QRect(QPoint(0, 0), frame.size() / devicePixelRatioF()), frame);
    // A frame in the middle of a transition is the renderer's own buffer;
    // holding on to it would force a copy of the next one.
    if (!holding)
        m_lastPainted = m_renderer ? QImage() : m_settledFrame;
    if (m_highlight.isValid()) {
        painter.setPen(QPen(m_highlight, kHighlightPen));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen width so the 2-pixel stroke lies wholly inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(kHighlightPen / 2.0, kHighlightPen / 2.0,
                                                 -kHighlightPen / 2.0, -kHighlightPen / 2.0));
    }
}

void ImageView::resizeEvent(QResizeEvent *)
{
    // A hidden view gets its resize late, when first shown or grabbed; the
    // frames were already composed at this size then.
    if (m_settledFrame.size() == frameSize())
        return;
    // The transition ends at the old size; the old painted frame no longer fits, and the settled
    // frame is recomposed from the best picture at hand.
    completeTransition();
    m_lastPainted = QImage();
    settle(composeFrame(m_full.isNull() ? m_shown : m_full));
    // A decode already asked at the new size keeps its place in the queue.
    if (m_pending.isPending()) {
        // A pending decode at another size is asked again, keeping its quiet flag and its captured
        // effect and speed.
        if (m_pendingSize != decodeSize())
            startLoad(m_pendingQuiet);
        return;
    }
    // A decode made for a smaller view is decoded again at the new size.
    const QSize wanted = m_naturalSize.scaled(frameSize(), Qt::KeepAspectRatio).boundedTo(m_naturalSize);
    if (!m_fileName.isEmpty() && !m_shown.isNull() && m_full.isNull()
        && (wanted.width() > m_shown.width() || wanted.height() > m_shown.height()))
        startLoad(true);
}

void ImageView::enterEvent(QEnterEvent *)
{
    emit pointerEntered();
}

void ImageView::leaveEvent(QEvent *)
{
    emit pointerLeft();
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    // A click needs both the press and the release of the left button.
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    // A button with number 0 emits nothing.
    if (const int number = MouseButtonNumber::of(event->button()))
        emit mouseButton(number);
}

void ImageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A release outside the widget cancels the click; the flag is reset either way.
    const bool inside = rect().contains(event->position().toPoint());
    if (m_leftPressed && inside)
        emit clicked();
    m_leftPressed = false;
}

void ImageView::mouseDoubleClickEvent(QMouseEvent *)
{
    emit doubleClicked();
}
