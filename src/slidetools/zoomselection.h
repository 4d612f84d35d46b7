#pragma once

#include <QObject>
#include <QRubberBand>

class QWidget;

// The rectangle the lecturer drags over a slide to choose the detail to
// enlarge. While it is armed, the left button over the target drags the
// rectangle instead of drawing or clicking; its release reports the
// rectangle and disarms it.
class ZoomSelection : public QObject
{
    Q_OBJECT

public:
    explicit ZoomSelection(QWidget &target);

    // Takes the left button of the target until a rectangle is dragged.
    // Armed last, it goes before whatever else watches the target's mouse.
    void arm();
    void disarm();
    bool isArmed() const { return m_armed; }

signals:
    // The rectangle dragged, in the target's coordinates.
    void chosen(const QRect &rectangle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_target;
    // The target's child: it goes with the target.
    QRubberBand *m_band;
    QPoint m_start;
    bool m_armed = false;
    bool m_dragging = false;
};
