/*
 * Adapts a QProgressBar to ProgressGauge. Each setter passes through only when the minimum stays
 * below the maximum and the value stays within range; otherwise the bar is left unchanged.
 */
#include "presentation/progressbargauge.h"

#include <QProgressBar>

ProgressBarGauge::ProgressBarGauge(QProgressBar &bar)
    : m_bar(bar)
{
}

void ProgressBarGauge::setMinimum(int minimum)
{
    // With a maximum of 100, setMinimum(100) is refused and the old minimum stays.
    if (minimum < m_bar.maximum())
        m_bar.setMinimum(minimum);
}

void ProgressBarGauge::setMaximum(int maximum)
{
    if (maximum > m_bar.minimum())
        m_bar.setMaximum(maximum);
}

void ProgressBarGauge::setValue(int value)
{
    // Both bounds are inclusive, so the minimum and the maximum themselves are accepted.
    if (value >= m_bar.minimum() && value <= m_bar.maximum())
        m_bar.setValue(value);
}

int ProgressBarGauge::minimum() const
{
    return m_bar.minimum();
}

int ProgressBarGauge::maximum() const
{
    return m_bar.maximum();
}

int ProgressBarGauge::value() const
{
    // A fresh bar reports one below its minimum until a value is set.
    return qMax(m_bar.value(), m_bar.minimum());
}
