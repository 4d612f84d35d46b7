#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QBrush;
class QFont;
class QPainter;
class QPainterPath;
class QRectF;

// How an effect label looks at rest: its background, picture and caption
// lettering, with the members' numbers as the label documents them. It
// draws the label at a given size; the label animates what it draws.
class EffectLabelLook
{
public:
    QString caption;
    QColor foreColour = QColor(0xff, 0xff, 0xff);
    QColor backColour = QColor(0x10, 0x20, 0x50);
    QString fontName = QStringLiteral("Times New Roman");
    double fontSize = 24;
    int alignment = 6;
    int backStyle = 0;
    QImage picture;
    int backFill = 1;
    bool pictureVisible = true;
    int font3D = 0;
    int foreStyle = 0;
    bool transparent = false;
    // What Capture 3 took; drawn by BackStyle 0.
    QImage backdrop;

    // The label at the size, with or without its caption; null when the
    // size is empty.
    QImage render(const QSize &size, bool withCaption) const;

private:
    void drawBackground(QPainter &painter, const QRect &bounds) const;
    void drawFilled(QPainter &painter, const QRect &area, const QImage &image) const;
    void drawCaption(QPainter &painter, const QSize &size) const;
    void drawTitleBand(QPainter &painter, const QRectF &letters, int depth) const;
    void drawRelief(QPainter &painter, const QPainterPath &letters, int depth) const;
    QBrush letterBrush(const QRectF &bounds) const;
    QFont captionFont(int height) const;
    QPainterPath captionPath(const QSize &size) const;
};
