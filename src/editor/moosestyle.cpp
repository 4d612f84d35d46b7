/*
 * Builds the editor's shared look. fontOf makes a font from a family, a fractional point size and
 * a weight. setColours writes one text colour into the window, text and button roles of a widget's
 * palette. makeLabel places a label from a rectangle given in twips and gives it a text colour
 * only.
 */
#include "editor/moosestyle.h"

#include "platform/twips.h"

#include <QLabel>
#include <QWidget>

namespace MooseStyle {

QFont fontOf(const QString &family, qreal points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setColours(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::ButtonText, text);
    // An invalid colour, as makeLabel passes, leaves the palette's background and the widget's
    // fill as they were.
    if (background.isValid()) {
        colours.setColor(QPalette::Window, background);
        colours.setColor(QPalette::Base, background);
        colours.setColor(QPalette::Button, background);
        // Without auto-fill the widget would not paint its Window colour itself.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(colours);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QColor &colour, const QRect &twips)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    setColours(label, colour, QColor());
    return label;
}

} // namespace MooseStyle
