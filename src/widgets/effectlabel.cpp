#include "widgets/effectlabel.h"

#include "transitions/crossfade.h"
#include "transitions/transitionrenderer.h"
#include "widgets/colourvalue.h"

#include <QPainter>
#include <QVariantAnimation>

namespace {
constexpr int defaultPassMilliseconds = 3000;
// Share of a pass spent fading in, and where fading out starts.
constexpr qreal enterEnds = 0.25;
constexpr qreal leaveStarts = 0.75;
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

void EffectLabel::setCaption(const QString &caption) { m_look.caption = caption; changed(); }
int EffectLabel::foreColor() const { return ColourValue::fromColor(m_look.foreColour); }
void EffectLabel::setForeColor(int colour) { setForeColour(ColourValue::toColor(colour)); }
int EffectLabel::backColor() const { return ColourValue::fromColor(m_look.backColour); }
void EffectLabel::setBackColor(int colour) { setBackColour(ColourValue::toColor(colour)); }
void EffectLabel::setFontName(const QString &name) { m_look.fontName = name; changed(); }
void EffectLabel::setFontSize(double points) { m_look.fontSize = points; changed(); }
void EffectLabel::setAlignment(int alignment) { m_look.alignment = alignment; changed(); }
void EffectLabel::setBackStyle(int style) { m_look.backStyle = style; changed(); }
void EffectLabel::setPicture(const QImage &picture) { m_look.picture = picture; changed(); }
void EffectLabel::setBackFill(int fill) { m_look.backFill = fill; changed(); }
void EffectLabel::setPictureVisible(bool visible) { m_look.pictureVisible = visible; changed(); }
void EffectLabel::setFont3D(int style) { m_look.font3D = style; changed(); }
void EffectLabel::setForeStyle(int style) { m_look.foreStyle = style; changed(); }
void EffectLabel::setTransparent(bool transparent) { m_look.transparent = transparent; changed(); }

void EffectLabel::setCapture(int capture)
{
    m_capture = capture;
    if (capture == 3)
        m_look.backdrop = renderLook();
    else if (capture == 4)
        m_look.picture = renderLook();
    else if (capture == 0)
        m_look.backdrop = QImage();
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

QImage EffectLabel::renderLook() const
{
    return m_look.render(size(), true);
}

// ---- painting with the pass animation ------------------------------------------

// During a pass the caption comes in over the bare label through the
// label's effect, holds, and (in a run of passes) leaves the same way.
QImage EffectLabel::animatedFrame(qreal progress) const
{
    if (progress < enterEnds)
        return transitionFrame(Phase::Enter, progress / enterEnds);
    if (m_running == Run::Auto || progress < leaveStarts)
        return renderLook();
    return transitionFrame(Phase::Leave, (progress - leaveStarts) / (1.0 - leaveStarts));
}

// The numbered effects draw opaque pictures; a transparent label, whose
// background is whatever lies beneath it, fades instead. The two looks are
// taken once per phase, so a caption set between passes shows in the next.
QImage EffectLabel::transitionFrame(Phase phase, qreal progress) const
{
    const QImage full = renderLook();
    if (full.isNull())
        return full;
    const QImage bare = m_look.render(size(), false);
    const QImage &from = phase == Phase::Enter ? bare : full;
    const QImage &to = phase == Phase::Enter ? full : bare;
    if (m_look.transparent)
        return CrossFade::frame(from, to, progress);
    if (!m_renderer || m_rendererPhase != phase || m_renderer->size() != full.size()) {
        m_renderer = std::make_unique<TransitionRenderer>(from, to, m_effect);
        m_rendererPhase = phase;
    }
    return m_renderer->render(progress);
}

void EffectLabel::paintEvent(QPaintEvent *)
{
    const QImage frame = m_running != Run::None ? animatedFrame(m_pass->currentValue().toReal()) : renderLook();
    if (frame.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, frame);
}
