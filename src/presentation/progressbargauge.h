#pragma once

#include "presentation/progressgauge.h"

class QProgressBar;

// The gauge on a plain progress bar, with the refusals the lecture budget
// relies on.
class ProgressBarGauge : public ProgressGauge
{
public:
    explicit ProgressBarGauge(QProgressBar &bar);

    void setMinimum(int minimum) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;
    int minimum() const override;
    int maximum() const override;
    int value() const override;

private:
    QProgressBar &m_bar;
};
