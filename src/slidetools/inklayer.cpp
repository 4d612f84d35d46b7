/*
 * Paints a slide's ink over its picture and turns the mouse on watched widgets into pen strokes
 * and pointer moves on the shared SlideInk. The layer passes the mouse through, and an event
 * filter on each target feeds the pen or the pointer. After each change of the ink the cursors
 * follow the tool. The ink is then compared with the Shown snapshot of the last update: a stroke
 * that only grew or a dot that only moved is repainted alone, and anything else goes to refresh.
 */
#include "slidetools/inklayer.h"

#include "slidetools/inkpainter.h"

#include <QMouseEvent>
#include <QPainter>

InkLayer::InkLayer(SlideInk &ink, std::function<int()> slide, std::function<QRectF()> pictureArea,
                   QWidget *parent)
    : QWidget(parent)
    , m_ink(ink)
    , m_slide(std::move(slide))
    , m_pictureArea(std::move(pictureArea))
{
    // Mouse events reach the widgets beneath; input comes only through the event filter that watch
    // installs.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    connect(&m_ink, &SlideInk::changed, this, [this] {
        showTool();
        followInk();
    });
    connect(&m_ink, &QObject::destroyed, this, &InkLayer::stopWatching);
    hide();
}

void InkLayer::stopWatching()
{
    for (QWidget *target : std::as_const(m_targets))
        if (target)
            target->removeEventFilter(this);
    m_targets.clear();
}

void InkLayer::watch(QWidget *target)
{
    m_targets.append(target);
    // Mouse tracking makes moves with no button pressed reach the filter, which the pointer needs.
    target->setMouseTracking(true);
    target->installEventFilter(this);
}

// The layer stays out of the way of the slide's transitions while there is
// nothing to show on it.
void InkLayer::refresh()
{
    const bool anything = m_ink.hasAnythingOn(m_slide());
    setVisible(anything);
    if (anything) {
        raise();
        update();
    }
    // refresh records the snapshot too, so the next followInk compares with what the whole repaint
    // shows.
    m_shown = shownNow();
}

void InkLayer::followInk()
{
    const bool wasShowing = isVisible();
    const Shown before = m_shown;
    const Shown now = shownNow();
    const QRegion grown = grownOnly(before, now);
    // refresh handles a hidden layer and any change beyond growth. It also handles a slide left
    // with nothing on it, as when the pointer leaves a slide without strokes, which must hide the
    // layer.
    if (!wasShowing || grown.isEmpty() || !m_ink.hasAnythingOn(now.slide)) {
        refresh();
        return;
    }
    update(grown);
    m_shown = now;
}

InkLayer::Shown InkLayer::shownNow() const
{
    Shown shown;
    shown.slide = m_slide();
    shown.area = m_pictureArea();
    const QList<InkStroke> strokes = m_ink.strokes(shown.slide);
    shown.strokes = strokes.size();
    shown.lastStrokePoints = strokes.isEmpty() ? 0 : strokes.last().points.size();
    shown.pointer = m_ink.pointer();
    return shown;
}

// The part of the layer to paint again when, since before, the stroke being
// drawn only grew or the pointer only moved; empty for any other change.
QRegion InkLayer::grownOnly(const Shown &before, const Shown &now) const
{
    // A stroke added or taken away, another slide or a moved or resized picture needs a whole
    // repaint.
    if (before.slide != now.slide || before.area != now.area || before.strokes != now.strokes)
        return {};
    QRegion grown;
    if (now.lastStrokePoints != before.lastStrokePoints) {
        // Growth counts only while the pen is down on this slide and the count rose; anything else
        // repaints whole.
        if (now.slide != m_ink.drawingSlide() || now.lastStrokePoints < before.lastStrokePoints)
            return {};
        const InkStroke stroke = m_ink.strokes(now.slide).last();
        QRectF segment;
        // Starting one point back covers the join to the old end; going from 5 points to 7 bounds
        // points 4 to 6.
        for (qsizetype point = std::max<qsizetype>(0, before.lastStrokePoints - 1); point < now.lastStrokePoints;
             ++point) {
            const QPointF fraction = stroke.points.at(point);
            const QPointF at(now.area.left() + fraction.x() * now.area.width(),
                             now.area.top() + fraction.y() * now.area.height());
            segment = segment.united(QRectF(at, QSizeF(0, 0)));
        }
        // Half the pen's width takes in the round caps, and two more pixels cover the antialiased
        // edge.
        const qreal reach = InkPainter::penWidthOn(now.area, stroke) / 2 + 2;
        grown += segment.adjusted(-reach, -reach, reach, reach).toAlignedRect();
    }
    if (now.pointer != before.pointer) {
        // The old dot's place is repainted as well as the new one's, so the old dot is wiped.
        grown += pointerRect(now.area, before.pointer).toAlignedRect();
        grown += pointerRect(now.area, now.pointer).toAlignedRect();
        if (grown.isEmpty())
            return {};
    }
    return grown;
}

QRectF InkLayer::pointerRect(const QRectF &area, const std::optional<QPointF> &at) const
{
    if (!at)
        return {};
    const qreal reach = SlideInk::pointerRadiusOn(area) + 2;
    const QPointF centre(area.left() + at->x() * area.width(), area.top() + at->y() * area.height());
    return QRectF(centre, QSizeF(0, 0)).adjusted(-reach, -reach, reach, reach);
}

void InkLayer::showTool()
{
    for (QWidget *target : std::as_const(m_targets)) {
        if (!target)
            continue;
        switch (m_ink.tool()) {
        case SlideInk::Tool::Pointer:
            target->setCursor(Qt::BlankCursor);
            break;
        case SlideInk::Tool::Pen:
            target->setCursor(Qt::CrossCursor);
            break;
        case SlideInk::Tool::None:
            target->unsetCursor();
            break;
        }
    }
}

void InkLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_ink.paint(painter, m_pictureArea(), m_slide());
}

std::optional<QPointF> InkLayer::fractionAt(const QPointF &globalPosition) const
{
    const QRectF area = m_pictureArea();
    const QPointF at = mapFromGlobal(globalPosition);
    if (area.isEmpty() || !area.contains(at))
        return std::nullopt;
    return QPointF((at.x() - area.left()) / area.width(), (at.y() - area.top()) / area.height());
}

bool InkLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (m_ink.tool() == SlideInk::Tool::Pen && drawWith(event))
        return true;
    if (m_ink.tool() == SlideInk::Tool::Pointer)
        pointWith(event);
    return QWidget::eventFilter(watched, event);
}

// The left button draws; the others keep their meaning on the slide.
bool InkLayer::drawWith(QEvent *event)
{
    const QEvent::Type type = event->type();
    // A quick second press comes as a double-click; it draws all the same.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseMove) {
        if (!mouse->buttons().testFlag(Qt::LeftButton))
            return false;
        // Moves off the picture are swallowed but add no point, so the line jumps straight to
        // where the mouse comes back.
        if (const std::optional<QPointF> at = fractionAt(mouse->globalPosition()))
            m_ink.extendStroke(*at);
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonRelease) {
        // A release ends the stroke even off the picture; a press off it begins none, and
        // extendStroke then ignores the moves.
        m_ink.endStroke();
    } else if (const std::optional<QPointF> at = fractionAt(mouse->globalPosition())) {
        m_ink.beginStroke(m_slide(), *at);
    }
    return true;
}

void InkLayer::pointWith(QEvent *event)
{
    // Leaving or hiding the target takes the dot off the slide.
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
        m_ink.setPointer(std::nullopt);
    else if (event->type() == QEvent::MouseMove)
        m_ink.setPointer(fractionAt(static_cast<QMouseEvent *>(event)->globalPosition()));
}
