#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The first picture of a movie, for a page that cannot play it. Decodes on
// the calling thread (a worker's) and stops at the first picture.
class MovieFirstFrame
{
public:
    // The picture fitted within bounds, aspect kept; a null image when the
    // movie has no picture that decodes.
    static QImage of(const QString &path, const QSize &bounds);
};
