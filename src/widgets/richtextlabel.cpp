/*
 * Draws a rich-text caption in bold, turned to read upwards and scaled down to fit the widget. The
 * colour is stored as a QColor. The integer ForeColor property converts through ColourValue in
 * both directions.
 */
#include "widgets/richtextlabel.h"

#include "widgets/colourvalue.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

RichTextLabel::RichTextLabel(QWidget *parent)
    : QWidget(parent)
{
    // The widget's font is made bold once here, and paintEvent hands that font to the document as
    // its default.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void RichTextLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

int RichTextLabel::foreColor() const
{
    return ColourValue::fromColor(m_foreColour);
}

void RichTextLabel::setForeColor(int colour)
{
    setForeColour(ColourValue::toColor(colour));
}

void RichTextLabel::setForeColour(const QColor &colour)
{
    m_foreColour = colour;
    update();
}

// The text is laid out along the widget's height, then the painter turns a
// quarter left so the line runs from bottom to top, centred across the width.
void RichTextLabel::paintEvent(QPaintEvent *)
{
    QTextDocument document;
    document.setDefaultFont(font());
    document.setDocumentMargin(0);
    document.setHtml(m_caption);
    // After the rotation the widget's height becomes the length of the line, so text wraps at the
    // height. idealWidth then gives the width the text really needs.
    document.setTextWidth(height());
    const qreal naturalWidth = document.idealWidth();
    const qreal lineHeight = document.size().height();
    // An empty caption gives no size, so the widget draws nothing at all.
    if (naturalWidth <= 0 || lineHeight <= 0)
        return;
    // The scale only ever shrinks the text. If the height is 100 and the text needs 200, it is
    // drawn at half size.
    const qreal scale = qMin(1.0, qMin(height() / naturalWidth, width() / lineHeight));

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The origin moves to the bottom-left of the centred block. After turning -90 degrees, the x
    // axis runs upwards from there.
    painter.translate((width() - lineHeight * scale) / 2.0, (height() + naturalWidth * scale) / 2.0);
    painter.rotate(-90);
    painter.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    // The document's text colour comes from the paint context's palette, not from the painter's
    // pen.
    context.palette.setColor(QPalette::Text, m_foreColour);
    document.documentLayout()->draw(&painter, context);
}
