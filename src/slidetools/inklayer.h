#pragma once

#include "slidetools/slideink.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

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
};
