/*
 * Two look helpers: a flat palette background, and a picture drawn letterboxed on black.
 */
#include "slidewindows/windowlook.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

void WindowLook::setBackground(QWidget &widget, const QColor &colour)
{
    // Without autofill the palette's Window colour is not painted behind the widget.
    widget.setAutoFillBackground(true);
    QPalette filled = widget.palette();
    filled.setColor(QPalette::Window, colour);
    widget.setPalette(filled);
}

void WindowLook::drawFitted(QPainter &painter, const QRect &area, const QImage &picture)
{
    painter.fillRect(area, Qt::black);
    if (picture.isNull())
        return;
    // E.g. 400x300 into 800x800 scales to 800x600, centred with 100-pixel black bands above and
    // below.
    QRect target(QPoint(), picture.size().scaled(area.size(), Qt::KeepAspectRatio));
    target.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}
