#pragma once

#include <QImage>

// The stand-in transition the video view and the effect label use until
// they draw their numbered effects through the shared transition engine:
// the new look fades in over the old one whatever the effect number.
class CrossFade
{
public:
    // The frame at progress 0..1 of the change from `from` to `to`; both are
    // drawn at the size of `to`.
    static QImage frame(const QImage &from, const QImage &to, qreal progress);
};
