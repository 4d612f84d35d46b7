#include "widgets/bevelbutton.h"

#include <QApplication>
#include <QPainter>

namespace {
constexpr int bevelWidth = 2;
}

BevelButton::BevelButton(QWidget *parent, int index)
    : QAbstractButton(parent)
    , m_index(index)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { emit Click(m_index); });
}

void BevelButton::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

QSize BevelButton::sizeHint() const
{
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize pictureSize = m_picture.isNull() ? QSize() : m_picture.size();
    return QSize(qMax(textSize.width(), pictureSize.width()) + 4 * bevelWidth + 8,
                 textSize.height() + pictureSize.height() + 4 * bevelWidth + 6);
}

// Only a move to another control of the same window counts. The window
// being hidden, or another window becoming active, takes the focus away
// too, but the user has not turned to anything else on this window.
void BevelButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    const QWidget *receiver = QApplication::focusWidget();
    if (receiver && receiver != this && receiver->window() == window())
        emit LostFocus(m_index);
}

void BevelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool sunken = isDown();
    painter.fillRect(rect(), palette().color(QPalette::Button));
    drawBevel(painter, rect(), sunken);

    // The face moves one pixel down and right while held, as a real key would.
    const int shift = sunken ? 1 : 0;
    const QRect face = faceArea().translated(shift, shift);
    drawFace(painter, face);

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(face.adjusted(-1, -1, 0, 0));
    }
}

QSize BevelButton::pictureRoom() const
{
    return rect().adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth).size();
}

// A caption keeps a margin inside the bevel; a picture alone uses all the
// room there, which small buttons need.
QRect BevelButton::faceArea() const
{
    const int margin = !m_picture.isNull() && text().isEmpty() ? 0 : 2;
    const int inset = bevelWidth + margin;
    return rect().adjusted(inset, inset, -inset, -inset);
}

// Light on the top and left edges, shade on the bottom and right; swapped
// when the button is held down.
void BevelButton::drawBevel(QPainter &painter, const QRect &area, bool sunken) const
{
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor shadow = palette().color(QPalette::Shadow);
    for (int ring = 0; ring < bevelWidth; ++ring) {
        const QRect edge = area.adjusted(ring, ring, -ring, -ring);
        const QColor topLeft = sunken ? (ring == 0 ? shadow : dark) : light;
        const QColor bottomRight = sunken ? light : (ring == 0 ? shadow : dark);
        painter.setPen(topLeft);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

// Picture on top, caption below; either alone is centred. A picture larger
// than the face is scaled down to fit.
void BevelButton::drawFace(QPainter &painter, const QRect &area) const
{
    QRect pictureArea = area;
    QRect captionArea = area;
    if (!m_picture.isNull() && !text().isEmpty()) {
        const int captionHeight = fontMetrics().height();
        pictureArea.setBottom(area.bottom() - captionHeight);
        captionArea.setTop(pictureArea.bottom() + 1);
    }
    if (!m_picture.isNull()) {
        const QSize shown = m_picture.size().boundedTo(pictureArea.size()) == m_picture.size()
            ? m_picture.size()
            : m_picture.size().scaled(pictureArea.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), shown);
        target.moveCenter(pictureArea.center());
        if (!isEnabled())
            painter.setOpacity(0.4);
        painter.drawImage(target, m_picture);
        painter.setOpacity(1.0);
    }
    if (!text().isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(captionArea, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
    }
}
