#pragma once

#include "transitions/revealmap.h"
#include "transitions/transitioneffect.h"

#include <QImage>

class BandCanvas;

#include <memory>

// Draws the frames of one transition between two pictures of the same
// size, independent of any widget. Frame 0 is the old picture exactly and
// frame 1 the new picture exactly, whatever the effect; an effect number
// without a transition jumps straight from the one to the other.
//
// Frames are cheapest in rising order: mask effects then only copy the
// pixels revealed since the previous frame. Any order works.
class TransitionRenderer
{
public:
    // A map from prepare() for the same effect and size saves building it
    // here, on the thread that shows the frames.
    TransitionRenderer(const QImage &from, const QImage &to, int effectNumber,
                       std::shared_ptr<const RevealMap> prepared = {});

    // What a renderer of the effect at the size needs before its first
    // frame; nullptr when the effect needs nothing. Safe on any thread.
    static std::shared_ptr<const RevealMap> prepare(int effectNumber, const QSize &size);

    // The frame at progress 0..1 (clamped); valid until the next call.
    const QImage &render(qreal progress);
    const QImage &frame() const { return m_frame; }
    QSize size() const { return m_to.size(); }

    // One frame on its own, for tools and tests.
    static QImage frameAt(const QImage &from, const QImage &to, int effectNumber, qreal progress);

private:
    void revealUpTo(int level);
    void paintMotion(qreal progress);
    void paintMoving(BandCanvas &canvas, qreal progress) const;
    void fade(qreal progress);
    void restartFromOld();

    QImage m_from;
    QImage m_to;
    QImage m_frame;
    const TransitionEffect *m_effect = nullptr;
    std::shared_ptr<const RevealMap> m_map;
    int m_level = 0;
};
