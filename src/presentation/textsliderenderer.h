#pragma once

#include <QImage>
#include <QString>

// Draws a text slide as a title slide: the background picture filling the
// area (a deep blue gradient without one), and the caption centred in large
// raised lettering filled with the texture and edged in magenta.
class TextSlideRenderer
{
public:
    static QImage render(const QSize &size, const QImage &background, const QImage &texture,
                         const QString &caption);

    static const QColor CaptionEdge;
};
