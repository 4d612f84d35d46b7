/*
 * Builds a lecture slide in one object. The constructor paints the page, title band and footer and
 * leaves m_painter active on m_image. The helpers and painter() then add to the picture, and
 * finish ends the painter and returns the image, so finish must come last.
 */
#include "slidecanvas.h"

const QColor SlideCanvas::Navy(24, 48, 96);
const QColor SlideCanvas::Teal(0, 128, 128);
const QColor SlideCanvas::Ink(30, 30, 40);
const QColor SlideCanvas::Accent(192, 48, 48);

namespace {
// Height of the navy title band; a 6-pixel teal stripe sits just below it.
constexpr int BandHeight = 90;
const QString Course = QStringLiteral("Auscultation of the Chest  \u00b7  Respiratory Medicine, Year 3");
} // namespace

SlideCanvas::SlideCanvas(const QString &title, int number)
    : m_image(Width, Height, QImage::Format_RGB32)
{
    m_image.fill(QColor(252, 250, 244));
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.fillRect(0, 0, Width, BandHeight, Navy);
    m_painter.fillRect(0, BandHeight, Width, 6, Teal);
    text(QRect(40, 0, Width - 80, BandHeight), title, 38, Qt::AlignLeft | Qt::AlignVCenter, Qt::white, true);
    m_painter.setPen(QPen(QColor(190, 190, 190), 1));
    m_painter.drawLine(40, Height - 40, Width - 40, Height - 40);
    // The course name and the slide number share one footer box, one left-aligned and the other
    // right-aligned.
    text(QRect(40, Height - 36, Width - 80, 30), Course, 14, Qt::AlignLeft | Qt::AlignVCenter, Qt::gray);
    text(QRect(40, Height - 36, Width - 80, 30), QString::number(number), 14,
         Qt::AlignRight | Qt::AlignVCenter, Qt::gray);
}

QImage SlideCanvas::finish()
{
    m_painter.end();
    return m_image;
}

QFont SlideCanvas::font(int pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void SlideCanvas::bullets(const QStringList &lines, const QRect &area, int pixelSize)
{
    // Each line gets a row twice the text size: at 26 pixels, rows are 52 tall and the third line
    // starts 104 below area.top(). Rows continue past the area's bottom when there are many lines.
    const int pitch = pixelSize * 2;
    int y = area.top();
    for (const QString &line : lines) {
        m_painter.setBrush(Teal);
        m_painter.setPen(Qt::NoPen);
        m_painter.drawEllipse(QPointF(area.left() + 8, y + pitch / 2.0), 6, 6);
        text(QRect(area.left() + 28, y, area.width() - 28, pitch), line, pixelSize,
             Qt::AlignLeft | Qt::AlignVCenter);
        y += pitch;
    }
}

void SlideCanvas::text(const QRect &area, const QString &text, int pixelSize, int flags,
                       const QColor &colour, bool bold)
{
    m_painter.setFont(font(pixelSize, bold));
    m_painter.setPen(colour);
    // Word wrap is always added to the caller's flags.
    m_painter.drawText(area, flags | Qt::TextWordWrap, text);
}

void SlideCanvas::callout(const QPoint &textAt, const QPoint &target, const QString &label)
{
    m_painter.setPen(QPen(Accent, 1.5));
    m_painter.drawLine(textAt, target);
    m_painter.setBrush(Accent);
    m_painter.drawEllipse(target, 3, 3);
    // The label box sits on the side of textAt away from the target, 6 pixels clear, and is
    // aligned towards the leader line. For example, textAt (300, 200) with target (500, 250) gives
    // a right-aligned box from x 54 to 294.
    const bool leftOfTarget = textAt.x() < target.x();
    const QRect box = leftOfTarget ? QRect(textAt.x() - 246, textAt.y() - 24, 240, 48)
                                   : QRect(textAt.x() + 6, textAt.y() - 24, 240, 48);
    text(box, label, 17, (leftOfTarget ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, Ink, true);
}
