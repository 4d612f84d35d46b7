/*
 * Paints a text slide into an RGB32 image in three stages: the background, the caption laid out
 * with word wrap and turned into one outline path, and that path drawn as raised lettering from
 * stacked darker copies, a face fill and a magenta stroke. Everything is static; callers pass the
 * size and the loaded pictures.
 */
#include "presentation/textsliderenderer.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

const QColor TextSlideRenderer::CaptionEdge = QColor(255, 0, 255);

namespace {

constexpr int CaptionPointSize = 24;
constexpr int RaiseDepth = 5;

void drawBackground(QPainter &painter, const QRect &area, const QImage &background)
{
    if (background.isNull()) {
        QLinearGradient gradient(area.topLeft(), area.bottomLeft());
        gradient.setColorAt(0, QColor(10, 20, 90));
        gradient.setColorAt(1, QColor(0, 0, 30));
        painter.fillRect(area, gradient);
        return;
    }
    // Scaled to cover the area, then its middle is cut out: a 200x100 picture for a 400x400 area
    // becomes 800x400, and the part from x 200 to 600 is drawn.
    const QImage filled = background.scaled(area.size(), Qt::KeepAspectRatioByExpanding,
                                            Qt::SmoothTransformation);
    painter.drawImage(area.topLeft(), filled,
                      QRect((filled.width() - area.width()) / 2, (filled.height() - area.height()) / 2,
                            area.width(), area.height()));
}

// The caption as outlines, word-wrapped to the area and centred both ways.
QPainterPath captionPath(const QString &caption, const QFont &font, const QRect &area)
{
    QTextLayout layout(caption, font);
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(centred);
    layout.beginLayout();
    qreal height = 0;
    // Lines wrap at 85 per cent of the area's width; for 1000 pixels that is 850, leaving 75 on
    // each side.
    const qreal width = area.width() * 0.85;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    QPainterPath path;
    // Layout positions start at 0, so this origin puts the block's middle on the area's middle.
    const QPointF origin(area.left() + (area.width() - width) / 2, area.top() + (area.height() - height) / 2);
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        // Each line is trimmed and centred again by its own measured width, so spaces at the wrap
        // do not shift it.
        const QString text = caption.mid(line.textStart(), line.textLength()).trimmed();
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
        path.addText(origin + QPointF((width - textWidth) / 2, line.y() + line.ascent()), font, text);
    }
    return path;
}

} // namespace

QImage TextSlideRenderer::render(const QSize &size, const QImage &background, const QImage &texture,
                                 const QString &caption)
{
    QImage slide(size, QImage::Format_RGB32);
    QPainter painter(&slide);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area(QPoint(), size);
    drawBackground(painter, area, background);

    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(CaptionPointSize);
    font.setBold(true);
    const QPainterPath path = captionPath(caption, font, area);
    if (path.isEmpty())
        return slide;

    // Raised lettering: the letters stacked in darkening layers down and to
    // the right, then the face on top.
    for (int depth = RaiseDepth; depth > 0; --depth) {
        // Deeper layers are darker: the factor divides brightness by 4 at depth 5 and by 2.4 at
        // depth 1, and they are drawn deepest first so shallower ones overlap them.
        painter.fillPath(path.translated(depth, depth), CaptionEdge.darker(200 + 40 * depth));
    }
    if (texture.isNull()) {
        // Without a texture the face gets a yellow-to-red gradient across the caption's height.
        QLinearGradient fire(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
        fire.setColorAt(0, QColor(255, 230, 90));
        fire.setColorAt(1, QColor(220, 40, 0));
        painter.fillPath(path, fire);
    } else {
        painter.fillPath(path, QBrush(texture));
    }
    painter.strokePath(path, QPen(CaptionEdge, 1.5));
    return slide;
}
