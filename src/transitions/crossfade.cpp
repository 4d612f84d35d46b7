#include "transitions/crossfade.h"

#include <QPainter>

// Both looks are added with weights that sum to one, so a fade between two
// opaque pictures stays opaque and a fade to or from nothing thins out evenly.
QImage CrossFade::frame(const QImage &from, const QImage &to, qreal progress)
{
    const qreal share = qBound<qreal>(0.0, progress, 1.0);
    QImage result(to.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    if (!from.isNull()) {
        painter.setOpacity(1.0 - share);
        painter.drawImage(result.rect(), from);
    }
    painter.setOpacity(share);
    painter.drawImage(0, 0, to);
    return result;
}
