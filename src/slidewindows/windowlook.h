#pragma once

#include <QColor>

class QImage;
class QPainter;
class QRect;
class QWidget;

// What the presentation's windows share in look and handling.
class WindowLook
{
public:
    // Fills the widget's background with a flat colour.
    static void setBackground(QWidget &widget, const QColor &colour);
    // Black, with the picture scaled to fit and centred, aspect kept.
    static void drawFitted(QPainter &painter, const QRect &area, const QImage &picture);
};
