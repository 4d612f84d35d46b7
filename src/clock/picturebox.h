#pragma once

#include "clock/clockpalette.h"

#include <QFont>
#include <QImage>
#include <QWidget>

// A picture area that the clock draws into with lines, boxes, a circle,
// points and text, in twips from the top-left corner of its inner area.
//
// What is drawn is kept in a persistent image that the widget paints from,
// so it survives repaints, moves and resizes; the image only ever grows, so
// content that a shrink hides shows again when the picture is enlarged.
// Setting the background colour clears the image to that colour.
//
// A twip position lies in the pixel that contains it (pixel = floor(twips /
// twips per pixel)). A line leaves out its end point, which bevels rely on
// to meet cleanly; a box covers both its corners.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Position and outer size in the parent, in twips.
    void setPlacement(double left, double top, double width, double height);
    // New outer size; the left and top stay where they are.
    void resizeTwips(double width, double height);
    double leftTwips() const { return m_left; }
    double topTwips() const { return m_top; }
    double widthTwips() const { return m_width; }
    double heightTwips() const { return m_height; }

    // The standard sunken frame, two pixels on each side, is on until it is
    // taken off; with it on, the inner area is four pixels smaller each way.
    void setFramed(bool framed);
    bool framed() const { return m_framed; }
    double innerWidth() const;
    double innerHeight() const;
    double twipsPerPixel() const { return m_twipsPerPixel; }

    void setBackColor(ClockPalette::Colour colour);
    ClockPalette::Colour backColor() const { return m_backColor; }
    // The background colour of the window the picture sits in.
    ClockPalette::Colour windowBackColor() const;

    void setFillColor(ClockPalette::Colour colour) { m_fillColor = colour; }
    // Pen width in pixels for lines and the circle's outline.
    void setDrawWidth(int pixels) { m_drawWidth = pixels; }
    // Text is drawn crisp, without smoothing, like the rest of the clock.
    void setDrawingFont(const QFont &font);
    const QFont &drawingFont() const { return m_drawingFont; }
    void setForeColor(ClockPalette::Colour colour) { m_foreColor = colour; }

    void setCurrentPosition(double x, double y);
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }

    // A line from (x1, y1) towards (x2, y2) in the current pen width; the
    // end point itself is not drawn.
    void line(double x1, double y1, double x2, double y2, ClockPalette::Colour colour);
    // A box outlined in the given colour, one pixel wide, and filled with
    // the fill colour.
    void box(double x1, double y1, double x2, double y2, ClockPalette::Colour outline);
    // A box filled with its own outline colour.
    void filledBox(double x1, double y1, double x2, double y2, ClockPalette::Colour colour);
    // A circle outlined in the given colour and filled with the fill colour.
    void circle(double centreX, double centreY, double radius, ClockPalette::Colour outline);
    void point(double x, double y, ClockPalette::Colour colour);

    // Text extent in the drawing font, in twips.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;
    // Prints with the text's top-left corner at the current position, in the
    // drawing font and fore colour, with no background behind it; the
    // position then moves to the start of the next line.
    void print(const QString &text);

    // What the inner area shows.
    QImage image() const;

signals:
    void clicked();
    void focusGained();
    void focusLost();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int pixelOf(double twips) const;
    QRect pixelRect(double x1, double y1, double x2, double y2) const;
    int pixelsFor(double twips) const;
    QSize innerPixels() const;
    void placeWidget();
    void ensureImageCovers(QSize pixels);
    void setPixel(int x, int y, QRgb colour);
    int frameWidth() const;

    double m_twipsPerPixel;
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    bool m_framed = true;
    bool m_pressed = false;

    QImage m_image;
    ClockPalette::Colour m_backColor;
    ClockPalette::Colour m_fillColor = 0;
    ClockPalette::Colour m_foreColor = 0;
    int m_drawWidth = 1;
    QFont m_drawingFont;
    double m_currentX = 0;
    double m_currentY = 0;
};
