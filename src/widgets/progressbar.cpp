/*
 * Holds Min, Max and Value for a bar and paints the filled share as a row of blocks. Each setter
 * refuses a change that would break minimum below maximum, or put the value outside them. Every
 * accepted change triggers a repaint.
 */
#include "widgets/progressbar.h"

#include <QPainter>

ProgressBar::ProgressBar(QWidget *parent)
    : QWidget(parent)
{
}

bool ProgressBar::setMinimum(int minimum)
{
    if (minimum >= m_maximum)
        return false;
    m_minimum = minimum;
    // Raising the minimum pulls the value up with it. With a value of 10, setting the minimum to
    // 30 makes the value 30.
    m_value = qMax(m_value, m_minimum);
    update();
    return true;
}

bool ProgressBar::setMaximum(int maximum)
{
    if (maximum <= m_minimum)
        return false;
    m_maximum = maximum;
    // Lowering the maximum pulls the value down with it in the same way.
    m_value = qMin(m_value, m_maximum);
    update();
    return true;
}

bool ProgressBar::setValue(int value)
{
    if (value < m_minimum || value > m_maximum)
        return false;
    m_value = value;
    update();
    return true;
}

QSize ProgressBar::sizeHint() const
{
    return {200, 8};
}

// A sunken trough with the filled share drawn as a run of small blocks, so
// the bar reads well even when only a few pixels high.
void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect trough = rect();
    painter.fillRect(trough, QColor(32, 32, 32));
    painter.setPen(QColor(96, 96, 96));
    // Lighter lines along the bottom and right edges make the trough look sunken.
    painter.drawLine(trough.bottomLeft(), trough.bottomRight());
    painter.drawLine(trough.topRight(), trough.bottomRight());

    const QRect inner = trough.adjusted(1, 1, -1, -1);
    // The setters keep maximum above minimum, so the divisor is never zero.
    const double share = double(m_value - m_minimum) / double(m_maximum - m_minimum);
    // The filled width is rounded to the nearest pixel. An inner width of 198 at half progress
    // fills 99 px.
    const int filledWidth = int(inner.width() * share + 0.5);
    // Blocks are two thirds of the height wide, at least 3 px, with a 1 px gap between them. The
    // last block is trimmed to end at the filled width.
    const int blockWidth = qMax(3, inner.height() * 2 / 3);
    for (int x = 0; x < filledWidth; x += blockWidth + 1) {
        const int width = qMin(blockWidth, filledWidth - x);
        painter.fillRect(inner.left() + x, inner.top(), width, inner.height(), QColor(0, 0, 160));
    }
}
