#pragma once

#include <QWidget>

// A horizontal bar that fills from Min towards Max as Value grows.
// It keeps itself consistent by refusing values instead of adjusting
// others: a maximum not above the minimum, a minimum not below the maximum
// and a value outside Min..Max leave the old value in place.
class ProgressBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Min READ minimum WRITE setMinimum)
    Q_PROPERTY(int Max READ maximum WRITE setMaximum)
    Q_PROPERTY(int Value READ value WRITE setValue)

public:
    explicit ProgressBar(QWidget *parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }

    // Each setter answers whether the new value was taken.
    bool setMinimum(int minimum);
    bool setMaximum(int maximum);
    bool setValue(int value);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
};
