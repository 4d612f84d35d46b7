/*
 * Keeps a twip-addressed drawing surface: positions map to pixels by flooring and sizes by
 * rounding, at a twips-per-pixel value read once at construction. Drawing calls paint into
 * m_image, which paintEvent copies inside the optional two-pixel sunken frame. setPlacement,
 * resizeTwips and setFramed all go through placeWidget, which sets the widget geometry and grows
 * the image to cover the inner area. Mouse and focus events turn into the clicked, focusGained and
 * focusLost signals.
 */
#include "clock/picturebox.h"

#include "platform/twips.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int FramePixels = 2;
constexpr double MetresPerInch = 0.0254;
constexpr double TwipsPerInch = 1440.0;

QRgb rgbOf(ClockPalette::Colour colour)
{
    return ClockPalette::toQColor(colour).rgb();
}

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_twipsPerPixel(Twips::perPixel())
    , m_backColor(ClockPalette::entry(15))
{
    // Tab and click both give focus, which the focus signals depend on.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent paints every pixel, so Qt erases no background before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int PictureBox::pixelOf(double twips) const
{
    // Flooring, not truncation: at 15 twips per pixel, 29 twips is pixel 1 and -1 twip is pixel
    // -1, which setPixel then drops.
    return int(std::floor(twips / m_twipsPerPixel));
}

int PictureBox::pixelsFor(double twips) const
{
    // Sizes round instead: 2655 twips at 15 per pixel give 177 pixels.
    return int(std::lround(twips / m_twipsPerPixel));
}

int PictureBox::frameWidth() const
{
    return m_framed ? FramePixels : 0;
}

void PictureBox::setPlacement(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    resizeTwips(width, height);
}

void PictureBox::resizeTwips(double width, double height)
{
    m_width = width;
    m_height = height;
    placeWidget();
}

void PictureBox::setFramed(bool framed)
{
    m_framed = framed;
    placeWidget();
}

void PictureBox::placeWidget()
{
    setGeometry(pixelsFor(m_left), pixelsFor(m_top), pixelsFor(m_width), pixelsFor(m_height));
    ensureImageCovers(innerPixels());
    update();
}

double PictureBox::innerWidth() const
{
    return m_width - 2 * frameWidth() * m_twipsPerPixel;
}

double PictureBox::innerHeight() const
{
    return m_height - 2 * frameWidth() * m_twipsPerPixel;
}

QSize PictureBox::innerPixels() const
{
    return {std::max(0, pixelsFor(innerWidth())), std::max(0, pixelsFor(innerHeight()))};
}

void PictureBox::ensureImageCovers(QSize pixels)
{
    // Each side only grows, to the larger of old and requested, with the old content copied to the
    // top-left and new area in the background colour, so a shrink and a later enlargement keep
    // what was drawn.
    if (!m_image.isNull() && m_image.width() >= pixels.width() && m_image.height() >= pixels.height())
        return;
    QImage grown(std::max(pixels.width(), m_image.width()), std::max(pixels.height(), m_image.height()),
                 QImage::Format_RGB32);
    // Text is measured and drawn at the screen's resolution, as on the screen.
    const int dotsPerMetre = int(std::lround(TwipsPerInch / m_twipsPerPixel / MetresPerInch));
    grown.setDotsPerMeterX(dotsPerMetre);
    grown.setDotsPerMeterY(dotsPerMetre);
    grown.fill(rgbOf(m_backColor));
    if (!m_image.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
    }
    m_image = grown;
}

void PictureBox::setBackColor(ClockPalette::Colour colour)
{
    m_backColor = colour;
    // Clears the whole image, hidden parts included; before the first placement the image is null,
    // and ensureImageCovers later fills with the stored colour.
    m_image.fill(rgbOf(colour));
    update();
}

ClockPalette::Colour PictureBox::windowBackColor() const
{
    const QWidget *window = parentWidget();
    if (!window)
        return m_backColor;
    const QColor colour = window->palette().color(window->backgroundRole());
    return ClockPalette::fromRgb(colour.red(), colour.green(), colour.blue());
}

void PictureBox::setDrawingFont(const QFont &font)
{
    m_drawingFont = font;
    m_drawingFont.setStyleStrategy(QFont::NoAntialias);
}

void PictureBox::setCurrentPosition(double x, double y)
{
    m_currentX = x;
    m_currentY = y;
}

void PictureBox::setPixel(int x, int y, QRgb colour)
{
    // Pixels outside the image are dropped, which clips lines and points.
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
        m_image.setPixel(x, y, colour);
}

void PictureBox::line(double x1, double y1, double x2, double y2, ClockPalette::Colour colour)
{
    int x = pixelOf(x1);
    int y = pixelOf(y1);
    const int endX = pixelOf(x2);
    const int endY = pixelOf(y2);
    if (m_drawWidth > 1) {
        // A wide pen is round at both ends and covers the end point.
        QPainter painter(&m_image);
        painter.setPen(QPen(ClockPalette::toQColor(colour), m_drawWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x + 0.5, y + 0.5), QPointF(endX + 0.5, endY + 0.5));
        update();
        return;
    }
    // Bresenham's walk, stopping before the end point.
    const QRgb rgb = rgbOf(colour);
    // From pixel (0,0) to (3,1) the loop sets (0,0), (1,0) and (2,1), then stops on reaching
    // (3,1); equal end points set nothing.
    const int dx = std::abs(endX - x);
    const int dy = -std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1;
    const int stepY = y < endY ? 1 : -1;
    int error = dx + dy;
    while (x != endX || y != endY) {
        setPixel(x, y, rgb);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
    update();
}

// The pixels of a box from one corner to the other, either way round.
QRect PictureBox::pixelRect(double x1, double y1, double x2, double y2) const
{
    return QRect(QPoint(pixelOf(x1), pixelOf(y1)), QPoint(pixelOf(x2), pixelOf(y2))).normalized();
}

void PictureBox::box(double x1, double y1, double x2, double y2, ClockPalette::Colour outline)
{
    const QRect outer = pixelRect(x1, y1, x2, y2);
    QPainter painter(&m_image);
    painter.fillRect(outer, ClockPalette::toQColor(outline));
    // The fill is inset one pixel on each side, so a box one or two pixels across shows only the
    // outline colour.
    painter.fillRect(outer.adjusted(1, 1, -1, -1), ClockPalette::toQColor(m_fillColor));
    update();
}

void PictureBox::filledBox(double x1, double y1, double x2, double y2, ClockPalette::Colour colour)
{
    const QRect outer = pixelRect(x1, y1, x2, y2);
    QPainter painter(&m_image);
    painter.fillRect(outer, ClockPalette::toQColor(colour));
    update();
}

void PictureBox::circle(double centreX, double centreY, double radius, ClockPalette::Colour outline)
{
    QPainter painter(&m_image);
    painter.setPen(QPen(ClockPalette::toQColor(outline), m_drawWidth));
    painter.setBrush(ClockPalette::toQColor(m_fillColor));
    // Only the centre snaps to a pixel; the radius stays fractional.
    const double pixelRadius = radius / m_twipsPerPixel;
    painter.drawEllipse(QPointF(pixelOf(centreX) + 0.5, pixelOf(centreY) + 0.5), pixelRadius, pixelRadius);
    update();
}

void PictureBox::point(double x, double y, ClockPalette::Colour colour)
{
    setPixel(pixelOf(x), pixelOf(y), rgbOf(colour));
    update();
}

double PictureBox::textWidth(const QString &text) const
{
    // Measured on the image, at the resolution ensureImageCovers gave it, then converted back to
    // twips.
    return QFontMetrics(m_drawingFont, &m_image).horizontalAdvance(text) * m_twipsPerPixel;
}

double PictureBox::textHeight(const QString &) const
{
    // The font's line height; the text itself plays no part.
    return QFontMetrics(m_drawingFont, &m_image).height() * m_twipsPerPixel;
}

void PictureBox::print(const QString &text)
{
    QPainter painter(&m_image);
    painter.setFont(m_drawingFont);
    painter.setPen(ClockPalette::toQColor(m_foreColor));
    const QFontMetrics metrics(m_drawingFont, &m_image);
    // drawText places the baseline at the point, so the ascent is added to put the text's top at
    // the current position.
    painter.drawText(QPoint(pixelOf(m_currentX), pixelOf(m_currentY) + metrics.ascent()), text);
    painter.end();
    setCurrentPosition(0, m_currentY + textHeight(text));
    update();
}

QImage PictureBox::image() const
{
    const QSize inner = innerPixels();
    // After a shrink the image can be larger than the inner area, so only the inner part is
    // copied.
    return m_image.copy(0, 0, inner.width(), inner.height());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int frame = frameWidth();
    // The image is clipped to the area inside the frame, which, when framed, is then drawn over
    // the border.
    painter.drawImage(frame, frame, m_image, 0, 0, width() - 2 * frame, height() - 2 * frame);
    if (m_framed)
        qDrawShadePanel(&painter, rect(), palette(), true, FramePixels);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A non-left button, or a release outside the widget, gives no click; every release resets the
    // press.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    emit focusGained();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    emit focusLost();
}
