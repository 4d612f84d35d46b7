/*
 * Draws each toolbar pictogram into a transparent image of the size asked for: picture sets up an
 * antialiased painter over the whole image, and draw switches on the Picture value to one drawing
 * function. The functions size their marks as fractions of the area and snap corners or lines to
 * whole or half pixels with centred or std::round, so the same picture stays sharp at any button
 * size. Previous and Restore have no function of their own; draw flips the painter with mirror and
 * reuses the ones for Next and Minimise.
 */
#include "toolbar/toolbarart.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor Ink(22, 22, 22);

// A rectangle of the given size centred in the area, its corner on whole
// pixels so that straight edges stay sharp.
QRectF centred(const QRectF &area, const QSizeF &size)
{
    // Only the corner is rounded. Example: a 20 by 20 area and an 11 by 14 size give round(10 -
    // 5.5) = 5 and round(10 - 7) = 3, so the corner is (5, 3); a fractional size would still leave
    // the far edges between pixels.
    const QPointF corner(std::round(area.center().x() - size.width() / 2),
                         std::round(area.center().y() - size.height() / 2));
    return QRectF(corner, size);
}

// Mirrors everything drawn afterwards across the area's middle, so that each
// pair of opposite marks is drawn by one function.
void mirror(QPainter &painter, const QRectF &area, Qt::Orientation across)
{
    const QPointF middle = area.center();
    // Moving the middle to the origin before scaling makes the flip happen about the area's
    // centre. In a 20-wide area a point at x = 2 lands at 18, where scaling alone would put it at
    // -2, outside the image. The flip stays on the painter until the caller restores it.
    painter.translate(middle);
    painter.scale(across == Qt::Horizontal ? -1 : 1, across == Qt::Vertical ? -1 : 1);
    painter.translate(-middle);
}

QPolygonF star(const QPointF &centre, qreal outer, qreal inner, int points)
{
    QPolygonF polygon;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Corners step by pi / points from -pi / 2, which is straight up because y grows
        // downwards, so the first corner is an outer one at the top; five points give ten corners
        // 36 degrees apart.
        const qreal angle = M_PI * corner / points - M_PI / 2;
        const qreal radius = corner % 2 == 0 ? outer : inner;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

// A solid triangle pointing right: next slide.
void drawNext(QPainter &painter, const QRectF &area)
{
    // Example: a 20-pixel-high area gives a triangle round(14.4) = 14 high and round(11.2) = 11
    // wide.
    const qreal height = std::round(area.height() * 0.72);
    const QRectF box = centred(area, QSizeF(std::round(height * 0.8), height));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawPolygon(QPolygonF({box.topLeft(), box.bottomLeft(), QPointF(box.right(), box.center().y())}));
}

// A white cross on a red square: the usual mark for closing.
void drawLeave(QPainter &painter, const QRectF &area)
{
    const qreal side = qMin(area.width(), area.height()) - 1;
    const QRectF chip = centred(area, QSizeF(side, side));
    painter.setPen(QPen(QColor(110, 10, 16), 1));
    painter.setBrush(QColor(204, 32, 40));
    // Insetting by half a pixel lays the one-pixel border along pixel centres, so it fills exactly
    // one row or column instead of blurring over two.
    painter.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const QRectF cross = chip.adjusted(side * 0.3, side * 0.3, -side * 0.3, -side * 0.3);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
}

// A triangle pointing down onto a bar: the slide goes down out of sight.
void drawMinimise(QPainter &painter, const QRectF &area)
{
    const qreal width = qMin(area.width() - 2, 9.0);
    const QRectF box = centred(area, QSizeF(width, area.height()));
    // The bar is 18% of the height but never under 1.5 pixels, and the tip stops one pixel above
    // it: a height of 20 gives a 3.6-pixel bar and a tip 4.6 above the bottom. Under the vertical
    // flip used for Restore the bar is at the top and the triangle points up.
    const qreal barHeight = qMax(1.5, box.height() * 0.18);
    const qreal tip = box.bottom() - barHeight - 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawPolygon(QPolygonF({box.topLeft(), box.topRight(), QPointF(box.center().x(), tip)}));
    painter.drawRect(QRectF(box.left(), box.bottom() - barHeight, box.width(), barHeight));
}

// A head and shoulders in a picture frame.
void drawStaffPhoto(QPainter &painter, const QRectF &area)
{
    const qreal height = area.height() - 1;
    const QRectF frame = centred(area, QSizeF(std::round(height * 0.78), height));
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(QColor(214, 230, 246));
    painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.save();
    painter.setClipRect(frame.adjusted(1, 1, -1, -1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 66, 110));
    const qreal centre = frame.center().x();
    painter.drawEllipse(QPointF(centre, frame.top() + frame.height() * 0.4), frame.width() * 0.21,
                        frame.width() * 0.23);
    // The shoulders are an ellipse centred just below the frame; the clip set above cuts away all
    // but its rounded top and keeps both shapes one pixel inside the border.
    painter.drawEllipse(QPointF(centre, frame.bottom() + frame.height() * 0.03), frame.width() * 0.44,
                        frame.height() * 0.36);
    painter.restore();
}

// A painter's palette with its thumb hole and four dabs of colour.
void drawPaint(QPainter &painter, const QRectF &area)
{
    const QRectF board = centred(area, QSizeF(area.width() - 1, area.height() - 2));
    painter.setPen(QPen(QColor(96, 62, 20), 1));
    painter.setBrush(QColor(222, 170, 96));
    painter.drawEllipse(board.adjusted(0.5, 0.5, -0.5, -0.5));
    const auto at = [&board](qreal x, qreal y) {
        return QPointF(board.left() + board.width() * x, board.top() + board.height() * y);
    };
    painter.setBrush(Qt::white);
    // The thumb hole is drawn while the brown pen is still set, so it is outlined like the board;
    // the dabs after it have no pen.
    painter.drawEllipse(at(0.3, 0.68), 2.2, 2.0);
    const qreal dab = qMax(1.8, board.height() * 0.12);
    const struct
    {
        QColor colour;
        qreal x;
        qreal y;
    } dabs[] = {{QColor(214, 30, 30), 0.25, 0.33},
                {QColor(30, 80, 220), 0.5, 0.24},
                {QColor(30, 160, 50), 0.74, 0.38},
                {QColor(250, 210, 0), 0.7, 0.7}};
    painter.setPen(Qt::NoPen);
    for (const auto &spot : dabs) {
        painter.setBrush(spot.colour);
        painter.drawEllipse(at(spot.x, spot.y), dab, dab);
    }
}

// A bold number sign: go to a slide by its number.
void drawSlideSelector(QPainter &painter, const QRectF &area)
{
    const qreal side = std::round(qMin(area.width(), area.height()) * 0.8);
    const QRectF box = centred(area, QSizeF(side, side));
    const auto at = [&box](qreal x, qreal y) {
        return QPointF(box.left() + box.width() * x, box.top() + box.height() * y);
    };
    painter.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(box.left(), std::round(box.top() + side * 0.35)),
                     QPointF(box.right(), std::round(box.top() + side * 0.35)));
    painter.drawLine(QPointF(box.left(), std::round(box.top() + side * 0.68)),
                     QPointF(box.right(), std::round(box.top() + side * 0.68)));
    // Each upright runs from the top edge to the bottom edge, leaning 10% of the side to the left.
    // The crossbars above sit on whole-pixel rows, so the 2-pixel pen fills exactly two rows.
    painter.drawLine(at(0.42, 0), at(0.32, 1));
    painter.drawLine(at(0.74, 0), at(0.64, 1));
}

// One lung: a tall lobe, flat on the side towards the heart.
void drawLung(QPainter &painter, const QRectF &area)
{
    const qreal inner = area.center().x() - 1.5;
    const qreal left = area.left() + 0.5;
    const qreal top = area.top() + area.height() * 0.18;
    const qreal bottom = area.bottom() - 0.5;
    QPainterPath lobe;
    lobe.moveTo(inner, top + area.height() * 0.12);
    lobe.cubicTo(inner - 1, top - 1, left, top, left, top + area.height() * 0.35);
    lobe.lineTo(left, bottom - 2);
    lobe.quadTo(left, bottom, left + 2, bottom);
    lobe.lineTo(inner, bottom - 1.5);
    lobe.closeSubpath();
    painter.setPen(QPen(QColor(120, 20, 40), 1));
    painter.setBrush(QColor(226, 110, 132));
    painter.drawPath(lobe);
}

// Two lungs and the windpipe between them.
void drawBreathSounds(QPainter &painter, const QRectF &area)
{
    drawLung(painter, area);
    // The right lung is the left one flipped by mirror; restore undoes the flip so the windpipe is
    // drawn unflipped.
    painter.save();
    mirror(painter, area, Qt::Horizontal);
    drawLung(painter, area);
    painter.restore();
    const qreal centre = area.center().x();
    const qreal fork = area.top() + area.height() * 0.45;
    painter.setPen(QPen(Ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(centre, area.top() + 0.5), QPointF(centre, fork));
    painter.drawPolyline(QPolygonF({QPointF(centre - area.width() * 0.22, fork + area.height() * 0.12),
                                    QPointF(centre, fork),
                                    QPointF(centre + area.width() * 0.22, fork + area.height() * 0.12)}));
}

// Two beamed notes on a chip of the attachment's colour, so that the four
// sounds of a slide are told apart at a glance. Stems and beam lie on whole
// pixels: the chip is barely ten pixels high.
void drawAudio(QPainter &painter, const QRectF &area, const QColor &key, const QColor &note)
{
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(key);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const qreal top = area.top() + 2;
    const qreal headY = area.bottom() - 3.3;
    // Example for a 10-pixel chip at x = 0: the stems at 4 and 8 are each filled as a one-pixel
    // column at stem - 1, so columns 3 and 7, and the beam from x = 3, five pixels wide, covers
    // columns 3 to 7 and meets both stems.
    const qreal firstStem = std::round(area.center().x()) - 1;
    const qreal secondStem = firstStem + 4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(note);
    painter.drawRect(QRectF(firstStem - 1, top, secondStem - firstStem + 1, 1.5));
    for (const qreal stem : {firstStem, secondStem}) {
        painter.drawRect(QRectF(stem - 1, top, 1, headY - top));
        painter.drawEllipse(QPointF(stem - 1.9, headY), 1.8, 1.3);
    }
}

// A big star and two small ones: applause.
void drawApplause(QPainter &painter, const QRectF &area)
{
    const qreal side = qMin(area.width(), area.height());
    const QRectF box = centred(area, QSizeF(side, side));
    painter.setPen(QPen(QColor(128, 88, 0), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(246, 196, 32));
    painter.drawPolygon(star(box.center() + QPointF(side * 0.1, side * 0.1), side * 0.42, side * 0.18, 5));
    painter.drawPolygon(star(box.topLeft() + QPointF(side * 0.2, side * 0.2), side * 0.2, side * 0.07, 4));
    painter.drawPolygon(star(box.topLeft() + QPointF(side * 0.16, side * 0.78), side * 0.14, side * 0.05, 4));
}

// A clock face at three o'clock.
void drawClock(QPainter &painter, const QRectF &area)
{
    // Example: a 20-pixel area gives radius floor(10) - 0.5 = 9.5. The rim, drawn at 9.25 with a
    // 1.5-pixel pen, reaches 10.0 and just touches the area's edge, and the hands come out 6.5 and
    // 4.5 long.
    const qreal radius = std::floor(qMin(area.width(), area.height()) / 2) - 0.5;
    const QPointF centre(std::round(area.center().x()), std::round(area.center().y()));
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius - 0.25, radius - 0.25);
    painter.setPen(QPen(Ink, 1, Qt::SolidLine, Qt::FlatCap));
    for (int quarter = 0; quarter < 4; ++quarter) {
        const qreal angle = M_PI / 2 * quarter;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * (radius - 1.5), centre + direction * (radius - 3.5));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    const qreal minuteHand = radius - 3;
    const qreal hourHand = radius - 5;
    painter.drawRect(QRectF(centre.x() - 1, centre.y() - minuteHand, 2, minuteHand + 1));
    painter.drawRect(QRectF(centre.x() - 1, centre.y() - 1, hourHand + 1, 2));
}

// Every Picture value has a case and there is no default, so a value outside the enum draws
// nothing and leaves the image transparent. The flips are not undone, because the painter is
// discarded after this call.
void draw(QPainter &painter, ToolbarArt::Picture picture, const QRectF &area)
{
    using Picture = ToolbarArt::Picture;
    switch (picture) {
    case Picture::Previous:
        mirror(painter, area, Qt::Horizontal);
        drawNext(painter, area);
        break;
    case Picture::Next:
        drawNext(painter, area);
        break;
    case Picture::Leave:
        drawLeave(painter, area);
        break;
    case Picture::Restore:
        mirror(painter, area, Qt::Vertical);
        drawMinimise(painter, area);
        break;
    case Picture::Minimise:
        drawMinimise(painter, area);
        break;
    case Picture::StaffPhoto:
        drawStaffPhoto(painter, area);
        break;
    case Picture::Paint:
        drawPaint(painter, area);
        break;
    case Picture::SlideSelector:
        drawSlideSelector(painter, area);
        break;
    case Picture::BreathSounds:
        drawBreathSounds(painter, area);
        break;
    case Picture::Audio1:
        drawAudio(painter, area, Qt::white, Ink);
        break;
    case Picture::Audio2:
        drawAudio(painter, area, QColor(32, 84, 214), Qt::white);
        break;
    case Picture::Audio3:
        drawAudio(painter, area, QColor(212, 30, 30), Qt::white);
        break;
    case Picture::Audio4:
        drawAudio(painter, area, QColor(250, 212, 0), Ink);
        break;
    case Picture::Applause:
        drawApplause(painter, area);
        break;
    case Picture::Clock:
        drawClock(painter, area);
        break;
    }
}

} // namespace

QImage ToolbarArt::picture(Picture picture, const QSize &size)
{
    // A new QImage's pixels are not initialised, so the fill is needed; whatever a drawing
    // function leaves untouched stays see-through.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
