/*
 * Paints the benchmark pictures with QPainter: two sized by the caller, a conical sweep crossed by
 * fanned lines and a slanted gradient under a leaning grid of discs, and a fixed 4000 x 3000
 * picture whose colours turn with its index. Each call paints a new image and returns it, keeping
 * no state between calls.
 */
#include "benchpictures.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// Filled black first because a new QImage holds uninitialised pixels.
QImage canvas(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

} // namespace

QImage BenchPictures::oldPicture(const QSize &size)
{
    QImage image = canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Centred 30% across and 40% down, starting at 30 degrees; stops 0 and 1 share a colour so the
    // seam at the start angle does not show.
    QConicalGradient sweep(size.width() * 0.3, size.height() * 0.4, 30);
    sweep.setColorAt(0, QColor(250, 200, 40));
    sweep.setColorAt(0.5, QColor(40, 160, 60));
    sweep.setColorAt(1, QColor(250, 200, 40));
    p.fillRect(image.rect(), sweep);
    // The pen width scales with the picture: 1.2 px at 192 wide.
    p.setPen(QPen(QColor(120, 20, 20), size.width() / 160.0));
    // Line i runs from i/12 of the width at the top to i/24 at the bottom, so from i = 12 on the
    // top end lies past the right edge and is clipped.
    for (int i = 0; i < 24; ++i)
        p.drawLine(QPointF(i * size.width() / 12.0, 0), QPointF(i * size.width() / 24.0, size.height()));
    return image;
}

QImage BenchPictures::newPicture(const QSize &size)
{
    QImage image = canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fall(0, 0, size.width() * 0.2, size.height());
    fall.setColorAt(0, QColor(20, 40, 200));
    fall.setColorAt(1, QColor(200, 60, 230));
    p.fillRect(image.rect(), fall);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 11; ++column) {
            // (row * 3 + column) % 4 picks one to four halves of a twentieth of the height: row 1,
            // column 2 gives 5 % 4 = 1, so radius = h/20 * 2 / 2, which is 7.35 px at h = 147.
            const qreal radius = size.height() / 20.0 * (1 + (row * 3 + column) % 4) / 2.0;
            p.setBrush(QColor(30 + column * 20, 250 - row * 25, 120));
            // Each row shifts a fifth of a column to the right, so in the lower rows the last
            // discs run past the right edge.
            p.drawEllipse(QPointF((column + 0.5 + 0.2 * row) * size.width() / 11.0,
                                  (row + 0.5) * size.height() / 7.0), radius, radius);
        }
    }
    return image;
}

QImage BenchPictures::photograph(int index)
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 4000, 3000);
    // The end hue lies 120 degrees past the start hue, wrapped into 0..359, and is less saturated
    // and darker.
    gradient.setColorAt(0, QColor::fromHsv(index * 30, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((index * 30 + 120) % 360, 160, 90));
    painter.fillRect(picture.rect(), gradient);
    // Positions step by 997 and 613 modulo the size instead of at random, so an index paints the
    // same picture on every run; alpha 160 lets the shapes show through each other.
    for (int shape = 0; shape < 400; ++shape) {
        painter.setBrush(QColor::fromHsv((shape * 37 + index * 11) % 360, 180, 200, 160));
        painter.drawEllipse(QPoint((shape * 997) % 4000, (shape * 613) % 3000), 40 + shape % 120, 30 + shape % 90);
    }
    return picture;
}
