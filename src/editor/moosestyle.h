#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The look the editor window's controls share: their fonts, colours and
// the labels placed in twips.
namespace MooseStyle {

inline const QColor kPink(0xFF, 0xC0, 0xFF);
inline const QColor kDarkRed(0x80, 0x00, 0x00);
// The colour key of the four attachments: 1 white, 2 blue, 3 red, 4 yellow.
inline const QColor kAttachmentColours[4] = {Qt::white, QColor(0x80, 0x80, 0xFF), Qt::red, Qt::yellow};

QFont fontOf(const QString &family, qreal points, bool bold = true);
// Text colour, and the background when it is valid.
void setColours(QWidget *widget, const QColor &text, const QColor &background);
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QColor &colour,
                  const QRect &twips);

} // namespace MooseStyle
