#pragma once

#include "slidetools/slideink.h"

#include <QList>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>

// The lecturer's drawing and red pointer over a picture of the slide on
// screen: it paints them and, through the widgets it watches, lets the
// mouse draw and point. It lets every mouse event through to the widgets
// beneath, but while the pen is taken up those of the left button draw.
class InkLayer : public QWidget
{
    Q_OBJECT

public:
    // slide: the slide on screen; pictureArea: where its picture lies, in
    // the layer's coordinates.
    InkLayer(SlideInk &ink, std::function<int()> slide, std::function<QRectF()> pictureArea,
             QWidget *parent);

    // The mouse over the target draws and points.
    void watch(QWidget *target);
    // Shows what the slide on screen holds, after a slide change.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the layer showed when it was last brought up to date: enough to
    // tell a stroke that only grew, or a pointer that only moved, from any
    // other change.
    struct Shown {
        int slide = -1;
        QRectF area;
        qsizetype strokes = 0;
        qsizetype lastStrokePoints = 0;
        std::optional<QPointF> pointer;
    };

    // Follows a change of the ink. A pen or pointer moving over a slide that
    // fills the screen repaints only around the new segment or the dot, not
    // the whole slide beneath: the line keeps up with the hand.
    void followInk();
    Shown shownNow() const;
    QRegion grownOnly(const Shown &before, const Shown &now) const;
    QRectF pointerRect(const QRectF &area, const std::optional<QPointF> &at) const;
    // The presentation's ink goes before its windows do: their last events
    // must no longer reach a layer whose ink is gone.
    void stopWatching();
    // The place as a fraction of the picture; none outside it.
    std::optional<QPointF> fractionAt(const QPointF &globalPosition) const;
    bool drawWith(QEvent *event);
    void pointWith(QEvent *event);
    void showTool();

    SlideInk &m_ink;
    std::function<int()> m_slide;
    std::function<QRectF()> m_pictureArea;
    QList<QPointer<QWidget>> m_targets;
    Shown m_shown;
};
