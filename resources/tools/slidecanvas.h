#pragma once

#include <QImage>
#include <QPainter>
#include <QStringList>

// A lecture slide being drawn: a cream page under a navy title band and a
// footer, with helpers for the text and diagram parts the slides share.
class SlideCanvas
{
public:
    static constexpr int Width = 800;
    static constexpr int Height = 600;
    static const QColor Navy;
    static const QColor Teal;
    static const QColor Ink;
    static const QColor Accent;

    SlideCanvas(const QString &title, int number);

    QPainter &painter() { return m_painter; }
    // Finishes drawing and hands the picture over.
    QImage finish();

    static QFont font(int pixelSize, bool bold = false, bool italic = false);

    // Bulleted lines from the top of the area down.
    void bullets(const QStringList &lines, const QRect &area, int pixelSize = 26);
    void text(const QRect &area, const QString &text, int pixelSize, int flags = Qt::AlignLeft,
              const QColor &colour = Ink, bool bold = false);
    // A label with a thin leader line from the text to a point of the drawing.
    void callout(const QPoint &textAt, const QPoint &target, const QString &label);
    // A small waveform: y = f(t) for t from 0 to 1, drawn across the area.
    template<typename Wave>
    void waveform(const QRect &area, Wave wave, const QColor &colour = Ink)
    {
        QPolygonF line;
        for (int x = 0; x <= area.width(); ++x)
            line << QPointF(area.left() + x, area.center().y() - wave(double(x) / area.width()) * area.height() / 2);
        m_painter.setPen(QPen(QColor(200, 200, 200), 1));
        m_painter.drawLine(area.left(), area.center().y(), area.right(), area.center().y());
        m_painter.setPen(QPen(colour, 2));
        m_painter.drawPolyline(line);
    }

private:
    QImage m_image;
    QPainter m_painter;
};
