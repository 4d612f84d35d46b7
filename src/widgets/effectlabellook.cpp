/*
 * Paints an effect label into an image. render starts from a transparent image and lays down the
 * background, then the picture, then the caption, so each later layer covers the earlier ones. The
 * background and the picture both go through drawFilled, which places an image according to
 * backFill. The caption is built once as a painter path by captionPath, using the font that
 * captionFont scales with the label's height. drawCaption then draws, in order: an optional dark
 * band, the relief from drawRelief, the letters filled by letterBrush, and for two relief styles
 * an outline. All state comes from the look's public fields, and nothing is kept between renders.
 */
#include "widgets/effectlabellook.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
// Lettering is display-sized: FontSize is taken at face value on a label
// this high and grows in proportion on taller ones (a full slide doubles it).
constexpr qreal designHeight = 240.0;

// Each enum names the numbers one int field holds: BackStyles for backStyle, Fills for backFill,
// ForeStyles for foreStyle and Reliefs for font3D. A number not listed falls to the default branch
// of the switch that reads it.
enum BackStyles { CapturedBackdrop = 0, FlatColour = 1, VerticalShading = 2, Spotlight = 3 };
enum Fills { Centred = 0, Stretched = 1, Tiled = 2, Fitted = 3 };
// Any foreStyle other than Metallic or Textured draws the letters in flat colour.
enum ForeStyles { FlatFore = 0, Metallic = 1, Textured = 4 };
enum Reliefs { Flat = 0, Raised = 1, RaisedDeep = 2, Inset = 3, InsetDeep = 4, DropShadow = 5, Chiselled = 6, Extruded = 7 };
}

QImage EffectLabelLook::render(const QSize &size, bool withCaption) const
{
    // An empty size returns a null image before any painter is opened on it.
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it matters when transparent is set and there
    // is no picture, since then nothing else covers it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!transparent)
        drawBackground(painter, image.rect());
    // The picture is placed by the same backFill rule as the captured backdrop, over whatever
    // background was drawn.
    if (pictureVisible && !picture.isNull())
        drawFilled(painter, image.rect(), picture);
    if (withCaption)
        drawCaption(painter, size);
    return image;
}

void EffectLabelLook::drawBackground(QPainter &painter, const QRect &bounds) const
{
    const QColor base = backColour;
    const QRectF area = bounds;
    switch (backStyle) {
    case FlatColour:
        painter.fillRect(area, base);
        return;
    case Spotlight: {
        // The light's centre sits a sixth of the height above the middle, and its radius is 0.7 of
        // the longer side. On a 400x240 label that gives centre (200, 80) and radius 280.
        QRadialGradient light(area.center() - QPointF(0, area.height() / 6), qMax(area.width(), area.height()) * 0.7);
        light.setColorAt(0, base.lighter(190));
        light.setColorAt(0.6, base);
        light.setColorAt(1, base.darker(250));
        painter.fillRect(area, light);
        return;
    }
    // A captured-backdrop style with no backdrop falls through to the vertical shading, as
    // VerticalShading and any unknown style do.
    case CapturedBackdrop:
        if (!backdrop.isNull()) {
            drawFilled(painter, bounds, backdrop);
            return;
        }
        [[fallthrough]];
    default: {
        QLinearGradient shading(area.topLeft(), area.bottomLeft());
        shading.setColorAt(0, base.lighter(160));
        shading.setColorAt(1, base.darker(200));
        painter.fillRect(area, shading);
        return;
    }
    }
}

// Places an image in the area according to backFill. Parts that fall outside the painted image are
// simply not drawn.
void EffectLabelLook::drawFilled(QPainter &painter, const QRect &area, const QImage &image) const
{
    switch (backFill) {
    case Centred: {
        // Centred keeps the picture's own size, so a picture larger than the area is cut off on
        // every side.
        QRect target(QPoint(), image.size());
        target.moveCenter(area.center());
        painter.drawImage(target, image);
        return;
    }
    case Tiled:
        // An image brush tiles from the painter's origin. render passes the whole image's rect, so
        // the tiles start at the label's top-left corner.
        painter.fillRect(area, QBrush(image));
        return;
    case Fitted: {
        // Fitted scales the picture to fit while keeping its proportions. A 100x50 picture in a
        // 400x240 area becomes 400x200, and centring puts its top at 20.
        QRect target(QPoint(), image.size().scaled(area.size(), Qt::KeepAspectRatio));
        target.moveCenter(area.center());
        painter.drawImage(target, image);
        return;
    }
    // Stretched, and any unknown fill, covers the whole area even if that distorts the picture.
    default:
        painter.drawImage(area, image);
        return;
    }
}

QFont EffectLabelLook::captionFont(int height) const
{
    QFont font(fontName);
    font.setBold(true);
    // The scale never falls below 1. A 480-high label gives 2, and a 120-high label stays at 1.
    const qreal scale = qMax<qreal>(1.0, height / designHeight);
    // Points become pixels at 96 per inch. With 24 pt on a 480-high label, 24 * 96 / 72 * 2 gives
    // 64 px. A zero or negative size is held at 1 px.
    font.setPixelSize(qMax(1, qRound(fontSize * 96.0 / 72.0 * scale)));
    return font;
}

// The caption as outlines, broken into lines at spaces so that it fits the
// label less a margin, placed by Alignment.
QPainterPath EffectLabelLook::captionPath(const QSize &size) const
{
    const int width = size.width();
    const int height = size.height();
    const QFont font = captionFont(height);
    const QFontMetricsF metrics(font);
    // The margin is a sixteenth of the width but at least 8. A 640-wide label gets 40 on each
    // side, leaving 560 of room.
    const qreal margin = qMax<qreal>(8.0, width / 16.0);
    const qreal room = width - 2 * margin;

    QStringList lines;
    // Each newline starts a paragraph. Words split on single spaces, so a run of spaces yields
    // empty words that keep their spacing.
    for (const QString &paragraph : caption.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A word moves to a new line only if the current line already holds text. A single
            // word wider than the room therefore stays alone on its line and is cut short below.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        // The last line of each paragraph is kept even when empty, so blank lines in the caption
        // still take up a line's height.
        lines << line;
    }

    const qreal lineHeight = metrics.lineSpacing();
    const qreal blockHeight = lineHeight * lines.size();
    // Alignment 0 and 3 align left, 2 and 4 align right, and everything else is centred.
    // Vertically, 0 to 2 go to the top, 5 to the bottom, and the rest to the middle; the default 6
    // centres both ways.
    const int horizontal = alignment == 0 || alignment == 3 ? -1 : (alignment == 2 || alignment == 4 ? 1 : 0);
    const int vertical = alignment <= 2 ? -1 : (alignment == 5 ? 1 : 0);
    // For middle alignment on a 240-high label with a 100-high block, the block's top is at 70.
    qreal top = vertical < 0 ? margin : (vertical > 0 ? height - margin - blockHeight : (height - blockHeight) / 2);

    QPainterPath path;
    // Only what falls on the label is laid out: a caption far longer than
    // the label holds (a stray binary file, a word of 100 000 letters)
    // would otherwise be drawn letter by letter off the label, for minutes.
    for (QString line : std::as_const(lines)) {
        if (top > height)
            break;
        // Only a line wider than the whole label is shortened, and it is cut to the room inside
        // the margins. A line that is wider than the room but not the label is drawn unchanged.
        if (metrics.horizontalAdvance(line) > width)
            line = metrics.elidedText(line, Qt::ElideRight, int(room));
        const qreal lineWidth = metrics.horizontalAdvance(line);
        const qreal left = horizontal < 0 ? margin : (horizontal > 0 ? width - margin - lineWidth : (width - lineWidth) / 2);
        // addText places text by its baseline, so the ascent is added to the line's top.
        path.addText(QPointF(left, top + metrics.ascent()), font, line);
        top += lineHeight;
    }
    return path;
}

QBrush EffectLabelLook::letterBrush(const QRectF &bounds) const
{
    const QColor fore = foreColour;
    // Textured with no picture falls back to flat colour, not the metallic sheen. The picture
    // brush tiles from the painter's origin, not from the letters.
    if (foreStyle == Textured && !picture.isNull())
        return QBrush(picture);
    if (foreStyle == Metallic) {
        // The sheen is light at the top, falls to a sharp dark step just below the middle (0.5 to
        // 0.55), and brightens again towards the bottom.
        QLinearGradient sheen(bounds.topLeft(), bounds.bottomLeft());
        sheen.setColorAt(0, fore.lighter(170));
        sheen.setColorAt(0.5, fore);
        sheen.setColorAt(0.55, fore.darker(140));
        sheen.setColorAt(1, fore.lighter(120));
        return QBrush(sheen);
    }
    return QBrush(fore);
}

void EffectLabelLook::drawCaption(QPainter &painter, const QSize &size) const
{
    // An empty caption draws nothing, not even the band.
    if (caption.isEmpty())
        return;
    const QPainterPath letters = captionPath(size);
    // The relief depth is a tenth of the font's pixel size, at least 2. A 64 px font gives 6.
    const int depth = qMax(2, captionFont(size.height()).pixelSize() / 10);
    // The band goes down first so that the relief and the letters land on top of it.
    if (font3D == Chiselled || font3D == Extruded)
        drawTitleBand(painter, letters.boundingRect(), depth);
    drawRelief(painter, letters, depth);
    painter.fillPath(letters, letterBrush(letters.boundingRect()));
    // A dark 1 px outline drawn last sharpens the edges of these two styles.
    if (font3D == Chiselled || font3D == Extruded)
        painter.strokePath(letters, QPen(foreColour.darker(300), 1));
}

// The 3-D title styles sit on a soft dark band that keeps them readable over
// any background picture.
void EffectLabelLook::drawTitleBand(QPainter &painter, const QRectF &letters, int depth) const
{
    // The band reaches further right and down (4 and 3 depths) than left and up (3 and 2 depths),
    // so it also covers relief that is offset down and to the right.
    const QRectF band = letters.adjusted(-3 * depth, -2 * depth, 4 * depth, 3 * depth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(band, 2 * depth, 2 * depth);
    // The painter carries on to the relief and the letters, so its brush is cleared here.
    painter.setBrush(Qt::NoBrush);
}

// What lies under or around the letters gives them their depth: light and
// shade edges, a shadow, or a solid block extruded down and to the right.
void EffectLabelLook::drawRelief(QPainter &painter, const QPainterPath &letters, int depth) const
{
    const QColor light(255, 255, 255, 200);
    const QColor shade(0, 0, 0, 200);
    // edges draws one copy of the letters up-left and another down-right. The letters are filled
    // over both afterwards, so only a thin rim of each copy shows.
    const auto edges = [&](const QColor &upperLeft, const QColor &lowerRight, int distance) {
        painter.fillPath(letters.translated(-distance, -distance), upperLeft);
        painter.fillPath(letters.translated(distance, distance), lowerRight);
    };
    switch (font3D) {
    case Raised:
        edges(light, shade, 1);
        break;
    case RaisedDeep:
        // A deep relief moves half the depth plus one, so a depth of 6 gives 4 px.
        edges(light, shade, depth / 2 + 1);
        break;
    case Inset:
        edges(shade, light, 1);
        break;
    case InsetDeep:
        edges(shade, light, depth / 2 + 1);
        break;
    case DropShadow:
        painter.fillPath(letters.translated(depth, depth), QColor(0, 0, 0, 140));
        break;
    case Chiselled:
        // Chiselled combines a soft shadow with 1 px light and dark rims, and drawCaption adds an
        // outline later.
        painter.fillPath(letters.translated(depth, depth), QColor(0, 0, 0, 120));
        edges(light, foreColour.darker(250), 1);
        break;
    case Extruded: {
        // The shadow falls 3 px beyond the deepest layer of the solid block.
        painter.fillPath(letters.translated(depth + 3, depth + 3), QColor(0, 0, 0, 110));
        const QColor side = foreColour.darker(260);
        // Layers are drawn from the deepest to the nearest, so nearer ones cover farther ones, and
        // each nearer layer is lighter. With depth 4, steps 4, 3, 2 and 1 get lightness 100, 120,
        // 140 and 160.
        for (int step = depth; step >= 1; --step)
            painter.fillPath(letters.translated(step, step), side.lighter(100 + 80 * (depth - step) / depth));
        break;
    }
    default:
        break;
    }
}
