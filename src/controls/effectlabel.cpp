#include "controls/effectlabel.h"

#include "controls/colourvalue.h"
#include "controls/crossfade.h"
#include "controls/transitionrenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {
constexpr int defaultPassMilliseconds = 3000;
// Share of a pass spent fading in, and where fading out starts.
constexpr qreal enterEnds = 0.25;
constexpr qreal leaveStarts = 0.75;
// Lettering is display-sized: FontSize is taken at face value on a label
// this high and grows in proportion on taller ones (a full slide doubles it).
constexpr qreal designHeight = 240.0;

enum BackStyles { CapturedBackdrop = 0, FlatColour = 1, VerticalShading = 2, Spotlight = 3 };
enum Fills { Centred = 0, Stretched = 1, Tiled = 2, Fitted = 3 };
enum ForeStyles { FlatFore = 0, Metallic = 1, Textured = 4 };
enum Reliefs { Flat = 0, Raised = 1, RaisedDeep = 2, Inset = 3, InsetDeep = 4, DropShadow = 5, Chiselled = 6, Extruded = 7 };
}

EffectLabel::~EffectLabel() = default;

EffectLabel::EffectLabel(QWidget *parent)
    : QWidget(parent)
    , m_pass(new QVariantAnimation(this))
{
    m_pass->setStartValue(0.0);
    m_pass->setEndValue(1.0);
    m_pass->setDuration(defaultPassMilliseconds);
    connect(m_pass, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_pass, &QVariantAnimation::finished, this, &EffectLabel::passEnded);
}

void EffectLabel::changed()
{
    update();
}

void EffectLabel::setCaption(const QString &caption) { m_caption = caption; changed(); }
int EffectLabel::foreColor() const { return ColourValue::fromColor(m_foreColour); }
void EffectLabel::setForeColor(int colour) { setForeColour(ColourValue::toColor(colour)); }
int EffectLabel::backColor() const { return ColourValue::fromColor(m_backColour); }
void EffectLabel::setBackColor(int colour) { setBackColour(ColourValue::toColor(colour)); }
void EffectLabel::setFontName(const QString &name) { m_fontName = name; changed(); }
void EffectLabel::setFontSize(double points) { m_fontSize = points; changed(); }
void EffectLabel::setAlignment(int alignment) { m_alignment = alignment; changed(); }
void EffectLabel::setBackStyle(int style) { m_backStyle = style; changed(); }
void EffectLabel::setPicture(const QImage &picture) { m_picture = picture; changed(); }
void EffectLabel::setBackFill(int fill) { m_backFill = fill; changed(); }
void EffectLabel::setPictureVisible(bool visible) { m_pictureVisible = visible; changed(); }
void EffectLabel::setFont3D(int style) { m_font3D = style; changed(); }
void EffectLabel::setForeStyle(int style) { m_foreStyle = style; changed(); }
void EffectLabel::setTransparent(bool transparent) { m_transparent = transparent; changed(); }

void EffectLabel::setCapture(int capture)
{
    m_capture = capture;
    if (capture == 3)
        m_backdrop = renderLook(true);
    else if (capture == 4)
        m_picture = renderLook(true);
    else if (capture == 0)
        m_backdrop = QImage();
    changed();
}

void EffectLabel::setPassDuration(int milliseconds)
{
    m_pass->setDuration(qMax(1, milliseconds));
}

// ---- animation --------------------------------------------------------------

void EffectLabel::setAutoAnimate(bool on)
{
    m_autoAnimate = on;
    if (on && isVisible() && m_running == Run::None)
        startRun(Run::Auto);
    else if (!on && m_running == Run::Auto)
        endRun();
}

void EffectLabel::startAnimation()
{
    startRun(Run::Passes);
}

void EffectLabel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_autoAnimate && m_running == Run::None)
        startRun(Run::Auto);
}

// A hidden label has nothing to reveal: its own reveal loop stops quietly.
void EffectLabel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_running == Run::Auto) {
        m_running = Run::None;
        m_pass->stop();
    }
}

void EffectLabel::startRun(Run run)
{
    m_running = run;
    m_passesLeft = m_passes;
    startPass();
}

void EffectLabel::startPass()
{
    m_pass->stop();
    m_renderer.reset();
    m_pass->start();
}

// Between passes the host may change the caption or the colour; the next
// pass shows what it set. The run may also have been ended from inside the
// host's handler, which is why the state is looked at again after the signal.
void EffectLabel::passEnded()
{
    if (m_running == Run::Passes && --m_passesLeft <= 0) {
        endRun();
        return;
    }
    emit animationPass();
    if (m_running != Run::None)
        startPass();
}

void EffectLabel::endRun()
{
    m_running = Run::None;
    m_pass->stop();
    update();
    emit animationFinished();
}

// ---- drawing ----------------------------------------------------------------

QImage EffectLabel::renderLook() const
{
    return renderLook(true);
}

QImage EffectLabel::renderLook(bool withCaption) const
{
    if (size().isEmpty())
        return QImage();
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_transparent)
        drawBackground(painter);
    if (m_pictureVisible && !m_picture.isNull())
        drawFilled(painter, m_picture);
    if (withCaption)
        drawCaption(painter);
    return image;
}

void EffectLabel::drawBackground(QPainter &painter) const
{
    const QColor base = m_backColour;
    const QRectF area = rect();
    switch (m_backStyle) {
    case FlatColour:
        painter.fillRect(area, base);
        return;
    case Spotlight: {
        QRadialGradient light(area.center() - QPointF(0, area.height() / 6), qMax(area.width(), area.height()) * 0.7);
        light.setColorAt(0, base.lighter(190));
        light.setColorAt(0.6, base);
        light.setColorAt(1, base.darker(250));
        painter.fillRect(area, light);
        return;
    }
    case CapturedBackdrop:
        if (!m_backdrop.isNull()) {
            drawFilled(painter, m_backdrop);
            return;
        }
        [[fallthrough]];
    default: {
        QLinearGradient shading(area.topLeft(), area.bottomLeft());
        shading.setColorAt(0, base.lighter(160));
        shading.setColorAt(1, base.darker(200));
        painter.fillRect(area, shading);
        return;
    }
    }
}

void EffectLabel::drawFilled(QPainter &painter, const QImage &image) const
{
    const QRect area = rect();
    switch (m_backFill) {
    case Centred: {
        QRect target(QPoint(), image.size());
        target.moveCenter(area.center());
        painter.drawImage(target, image);
        return;
    }
    case Tiled:
        painter.fillRect(area, QBrush(image));
        return;
    case Fitted: {
        QRect target(QPoint(), image.size().scaled(area.size(), Qt::KeepAspectRatio));
        target.moveCenter(area.center());
        painter.drawImage(target, image);
        return;
    }
    default:
        painter.drawImage(area, image);
        return;
    }
}

QFont EffectLabel::captionFont() const
{
    QFont font(m_fontName);
    font.setBold(true);
    const qreal scale = qMax<qreal>(1.0, height() / designHeight);
    font.setPixelSize(qMax(1, qRound(m_fontSize * 96.0 / 72.0 * scale)));
    return font;
}

// The caption as outlines, broken into lines at spaces so that it fits the
// label less a margin, placed by Alignment.
QPainterPath EffectLabel::captionPath() const
{
    const QFont font = captionFont();
    const QFontMetricsF metrics(font);
    const qreal margin = qMax<qreal>(8.0, width() / 16.0);
    const qreal room = width() - 2 * margin;

    QStringList lines;
    for (const QString &paragraph : m_caption.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }

    const qreal lineHeight = metrics.lineSpacing();
    const qreal blockHeight = lineHeight * lines.size();
    const int horizontal = m_alignment == 0 || m_alignment == 3 ? -1 : (m_alignment == 2 || m_alignment == 4 ? 1 : 0);
    const int vertical = m_alignment <= 2 ? -1 : (m_alignment == 5 ? 1 : 0);
    qreal top = vertical < 0 ? margin : (vertical > 0 ? height() - margin - blockHeight : (height() - blockHeight) / 2);

    // Only what falls on the label is laid out: a caption far longer than
    // the label holds (a stray binary file, a word of 100 000 letters)
    // would otherwise be drawn letter by letter off the label, for minutes.
    QPainterPath path;
    for (QString line : std::as_const(lines)) {
        if (top > height())
            break;
        if (metrics.horizontalAdvance(line) > width())
            line = metrics.elidedText(line, Qt::ElideRight, room);
        const qreal lineWidth = metrics.horizontalAdvance(line);
        const qreal left = horizontal < 0 ? margin : (horizontal > 0 ? width() - margin - lineWidth : (width() - lineWidth) / 2);
        path.addText(QPointF(left, top + metrics.ascent()), font, line);
        top += lineHeight;
    }
    return path;
}

QBrush EffectLabel::letterBrush(const QRectF &bounds) const
{
    const QColor fore = m_foreColour;
    if (m_foreStyle == Textured && !m_picture.isNull())
        return QBrush(m_picture);
    if (m_foreStyle == Metallic) {
        QLinearGradient sheen(bounds.topLeft(), bounds.bottomLeft());
        sheen.setColorAt(0, fore.lighter(170));
        sheen.setColorAt(0.5, fore);
        sheen.setColorAt(0.55, fore.darker(140));
        sheen.setColorAt(1, fore.lighter(120));
        return QBrush(sheen);
    }
    return QBrush(fore);
}

void EffectLabel::drawCaption(QPainter &painter) const
{
    if (m_caption.isEmpty())
        return;
    const QPainterPath letters = captionPath();
    const int depth = qMax(2, captionFont().pixelSize() / 10);
    if (m_font3D == Chiselled || m_font3D == Extruded)
        drawTitleBand(painter, letters.boundingRect(), depth);
    drawRelief(painter, letters, depth);
    painter.fillPath(letters, letterBrush(letters.boundingRect()));
    if (m_font3D == Chiselled || m_font3D == Extruded)
        painter.strokePath(letters, QPen(m_foreColour.darker(300), 1));
}

// The 3-D title styles sit on a soft dark band that keeps them readable over
// any background picture.
void EffectLabel::drawTitleBand(QPainter &painter, const QRectF &letters, int depth) const
{
    const QRectF band = letters.adjusted(-3 * depth, -2 * depth, 4 * depth, 3 * depth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(band, 2 * depth, 2 * depth);
    painter.setBrush(Qt::NoBrush);
}

// What lies under or around the letters gives them their depth: light and
// shade edges, a shadow, or a solid block extruded down and to the right.
void EffectLabel::drawRelief(QPainter &painter, const QPainterPath &letters, int depth) const
{
    const QColor light(255, 255, 255, 200);
    const QColor shade(0, 0, 0, 200);
    const auto edges = [&](const QColor &upperLeft, const QColor &lowerRight, int distance) {
        painter.fillPath(letters.translated(-distance, -distance), upperLeft);
        painter.fillPath(letters.translated(distance, distance), lowerRight);
    };
    switch (m_font3D) {
    case Raised:
        edges(light, shade, 1);
        break;
    case RaisedDeep:
        edges(light, shade, depth / 2 + 1);
        break;
    case Inset:
        edges(shade, light, 1);
        break;
    case InsetDeep:
        edges(shade, light, depth / 2 + 1);
        break;
    case DropShadow:
        painter.fillPath(letters.translated(depth, depth), QColor(0, 0, 0, 140));
        break;
    case Chiselled:
        painter.fillPath(letters.translated(depth, depth), QColor(0, 0, 0, 120));
        edges(light, m_foreColour.darker(250), 1);
        break;
    case Extruded: {
        painter.fillPath(letters.translated(depth + 3, depth + 3), QColor(0, 0, 0, 110));
        const QColor side = m_foreColour.darker(260);
        for (int step = depth; step >= 1; --step)
            painter.fillPath(letters.translated(step, step), side.lighter(100 + 80 * (depth - step) / depth));
        break;
    }
    default:
        break;
    }
}

// ---- painting with the pass animation ------------------------------------------

// During a pass the caption comes in over the bare label through the
// label's effect, holds, and (in a run of passes) leaves the same way.
QImage EffectLabel::animatedFrame(qreal progress) const
{
    if (progress < enterEnds)
        return transitionFrame(Phase::Enter, progress / enterEnds);
    if (m_running == Run::Auto || progress < leaveStarts)
        return renderLook(true);
    return transitionFrame(Phase::Leave, (progress - leaveStarts) / (1.0 - leaveStarts));
}

// The numbered effects draw opaque pictures; a transparent label, whose
// background is whatever lies beneath it, fades instead. The two looks are
// taken once per phase, so a caption set between passes shows in the next.
QImage EffectLabel::transitionFrame(Phase phase, qreal progress) const
{
    const QImage full = renderLook(true);
    if (full.isNull())
        return full;
    const QImage bare = renderLook(false);
    const QImage &from = phase == Phase::Enter ? bare : full;
    const QImage &to = phase == Phase::Enter ? full : bare;
    if (m_transparent)
        return CrossFade::frame(from, to, progress);
    if (!m_renderer || m_rendererPhase != phase || m_renderer->size() != full.size()) {
        m_renderer = std::make_unique<TransitionRenderer>(from, to, m_effect);
        m_rendererPhase = phase;
    }
    return m_renderer->render(progress);
}

void EffectLabel::paintEvent(QPaintEvent *)
{
    const QImage frame = m_running != Run::None ? animatedFrame(m_pass->currentValue().toReal()) : renderLook(true);
    if (frame.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, frame);
}
