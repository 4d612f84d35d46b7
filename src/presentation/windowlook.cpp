/*
 * Helpers for widget looks: a filled window background, a mouse button as a number, and a picture
 * fitted into an area.
 */
#include "presentation/windowlook.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

void WindowLook::setBackground(QWidget &widget, const QColor &colour)
{
    widget.setAutoFillBackground(true);
    QPalette filled = widget.palette();
    filled.setColor(QPalette::Window, colour);
    widget.setPalette(filled);
}

int WindowLook::buttonNumber(const QMouseEvent &event)
{
    switch (event.button()) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    default:
        return 0;
    }
}

void WindowLook::drawFitted(QPainter &painter, const QRect &area, const QImage &picture)
{
    painter.fillRect(area, Qt::black);
    if (picture.isNull())
        return;
    // A 400 by 300 image in an 800 by 800 area becomes 800 by 600, centred with 100 black rows
    // above and below.
    QRect target(QPoint(), picture.size().scaled(area.size(), Qt::KeepAspectRatio));
    target.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}
