/*
 * Draws the main window's artwork in code with QPainter: the splash picture, four button
 * pictograms and the program icon at four sizes. The emblem and the pictograms are drawn in a
 * 100-by-100 unit space that the painter scales to whatever rectangle it is given, so one drawing
 * serves every size. Each helper saves and restores the painter, so its transform does not leak
 * into the caller's later drawing.
 */
#include "shell/shellart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor Gold(232, 184, 72);
const QColor DeepBlue(18, 38, 92);

// A horn of light: the program's emblem, drawn into the given square.
void drawEmblem(QPainter &painter, const QRectF &square)
{
    painter.save();
    painter.translate(square.topLeft());
    // A 55-pixel square gives a scale of 0.55, so the unit point (62, 50) lands 34.1 and 27.5
    // pixels from the square's corner.
    painter.scale(square.width() / 100.0, square.height() / 100.0);
    // The glow fades from warm white at its centre to fully transparent at radius 48, so the disc
    // has no hard edge.
    QRadialGradient glow(QPointF(62, 50), 48);
    glow.setColorAt(0, QColor(255, 240, 190));
    glow.setColorAt(1, QColor(255, 240, 190, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(62, 50), 48, 48);
    QPainterPath horn;
    horn.moveTo(8, 44);
    horn.cubicTo(30, 44, 50, 30, 70, 14);
    horn.lineTo(84, 86);
    horn.cubicTo(60, 70, 30, 58, 8, 58);
    horn.closeSubpath();
    QLinearGradient brass(QPointF(8, 40), QPointF(84, 80));
    brass.setColorAt(0, Gold.darker(140));
    brass.setColorAt(0.6, Gold);
    brass.setColorAt(1, Gold.lighter(140));
    painter.setBrush(brass);
    painter.setPen(QPen(Gold.darker(200), 1.5));
    painter.drawPath(horn);
    painter.setBrush(QColor(255, 250, 225));
    // The pale ellipse spans x 70 to 84 and y 14 to 86, matching the horn's wide end between (70,
    // 14) and (84, 86).
    painter.drawEllipse(QRectF(70, 14, 14, 72));
    painter.restore();
}

void drawPictogram(QPainter &painter, ShellArt::ButtonPicture picture, const QRectF &area)
{
    painter.save();
    painter.translate(area.topLeft());
    // x and y scale separately, so an area that is not square stretches the pictogram.
    painter.scale(area.width() / 100.0, area.height() / 100.0);
    // The pen width of 4 is in units, so lines thicken with the picture: 4 pixels at 100 pixels
    // wide, and 1.28 at 32.
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (picture) {
    case ShellArt::ButtonPicture::SlideShow:
        painter.drawRect(QRectF(14, 14, 72, 50));
        painter.drawLine(QPointF(50, 64), QPointF(50, 86));
        painter.drawLine(QPointF(34, 86), QPointF(66, 86));
        painter.setBrush(Gold);
        painter.drawPolygon(QPolygonF({QPointF(42, 26), QPointF(62, 39), QPointF(42, 52)}));
        break;
    case ShellArt::ButtonPicture::Preview:
        painter.drawEllipse(QRectF(14, 30, 72, 40));
        painter.setBrush(Gold);
        painter.drawEllipse(QPointF(50, 50), 12, 12);
        break;
    case ShellArt::ButtonPicture::Edit:
        // There are three frames 20 units wide and 26 apart, at x 12, 38 and 64, above the gold
        // polygon.
        for (int row = 0; row < 3; ++row)
            painter.drawRect(QRectF(12 + row * 26, 20, 20, 16));
        painter.setBrush(Gold);
        painter.drawPolygon(QPolygonF({QPointF(30, 84), QPointF(34, 70), QPointF(74, 44),
                                       QPointF(80, 52), QPointF(40, 78)}));
        break;
    case ShellArt::ButtonPicture::Exit:
        painter.drawRect(QRectF(20, 14, 40, 72));
        painter.drawLine(QPointF(52, 50), QPointF(88, 50));
        painter.drawPolyline(QPolygonF({QPointF(76, 38), QPointF(88, 50), QPointF(76, 62)}));
        break;
    }
    painter.restore();
}

} // namespace

QPixmap ShellArt::splash(const QSize &size)
{
    // The pixmap is not cleared first, because the gradient fill below covers every pixel.
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, size.height()));
    sky.setColorAt(0, DeepBlue.lighter(130));
    sky.setColorAt(1, Qt::black);
    painter.fillRect(pixmap.rect(), sky);
    // The emblem takes 55% of the shorter side, is centred across and sits 8% from the top. For
    // 800x600 the side is 330, at x 235 and y 48.
    const qreal side = qMin(size.width(), size.height()) * 0.55;
    drawEmblem(painter, QRectF((size.width() - side) / 2, size.height() * 0.08, side, side));

    QFont title(QStringLiteral("DejaVu Serif"));
    // Text sizes follow the height, with floors of 12 and 8 pixels so small sizes stay readable. A
    // height of 600 gives 75 and 27.
    title.setPixelSize(qMax(12, size.height() / 8));
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Gold);
    // The title band runs from 64% to 82% of the height, and the hint line below it runs to 94%.
    const QRectF titleArea(0, size.height() * 0.64, size.width(), size.height() * 0.18);
    painter.drawText(titleArea, Qt::AlignCenter, QStringLiteral("Voskhorn"));
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(qMax(8, size.height() / 22));
    painter.setFont(line);
    painter.setPen(QColor(220, 220, 230));
    painter.drawText(QRectF(0, size.height() * 0.82, size.width(), size.height() * 0.12), Qt::AlignCenter,
                     QStringLiteral("File → New Show or Open Show"));
    return pixmap;
}

QPixmap ShellArt::buttonPicture(ButtonPicture picture, const QSize &size)
{
    QPixmap pixmap(size);
    // The transparent fill means only the pictogram's strokes cover the button face.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPictogram(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon ShellArt::programIcon()
{
    QIcon icon;
    // Each size is painted on its own rather than scaled from one pixmap, so QIcon can pick the
    // closest match.
    for (const int side : {16, 32, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(DeepBlue);
        // The corner radius is a sixth of the side, so the rounding looks the same at every size.
        painter.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
        drawEmblem(painter, QRectF(0, 0, side, side));
        // Painting is ended before the pixmap is added to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
