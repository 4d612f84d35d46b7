#pragma once

#include <QImage>
#include <QString>

// A QR code as a picture: one pixel a module, black on white, with the
// four-module quiet zone a reader needs around it.
class QrImage
{
public:
    // Null when the text does not fit a QR code.
    static QImage of(const QString &text);
};
