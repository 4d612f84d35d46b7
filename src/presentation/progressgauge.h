#pragma once

// The bar that fills towards a slide's allotted seconds. A maximum that is
// not above the minimum, and a value above the maximum, are refused: the
// previous one stays.
class ProgressGauge
{
public:
    virtual ~ProgressGauge() = default;

    virtual void setMinimum(int minimum) = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setValue(int value) = 0;
    virtual int minimum() const = 0;
    virtual int maximum() const = 0;
    virtual int value() const = 0;
};
