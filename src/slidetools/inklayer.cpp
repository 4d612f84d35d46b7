#include "slidetools/inklayer.h"

#include <QMouseEvent>
#include <QPainter>

InkLayer::InkLayer(SlideInk &ink, std::function<int()> slide, std::function<QRectF()> pictureArea,
                   QWidget *parent)
    : QWidget(parent)
    , m_ink(ink)
    , m_slide(std::move(slide))
    , m_pictureArea(std::move(pictureArea))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    connect(&m_ink, &SlideInk::changed, this, [this] {
        showTool();
        refresh();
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
        if (const std::optional<QPointF> at = fractionAt(mouse->globalPosition()))
            m_ink.extendStroke(*at);
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonRelease) {
        m_ink.endStroke();
    } else if (const std::optional<QPointF> at = fractionAt(mouse->globalPosition())) {
        m_ink.beginStroke(m_slide(), *at);
    }
    return true;
}

void InkLayer::pointWith(QEvent *event)
{
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
        m_ink.setPointer(std::nullopt);
    else if (event->type() == QEvent::MouseMove)
        m_ink.setPointer(fractionAt(static_cast<QMouseEvent *>(event)->globalPosition()));
}
