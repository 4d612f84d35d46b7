/*
 * Encodes text as UTF-8 with libqrencode at medium error correction, letting it pick the smallest
 * version. The modules are then copied into a grayscale image framed by a white quiet zone.
 */
#include "remote/qrimage.h"

#include <qrencode.h>

#include <memory>

namespace {

constexpr int QuietZone = 4;

struct QrCodeFree
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

QImage QrImage::of(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The unique_ptr frees the QRcode with QRcode_free on every return.
    const std::unique_ptr<QRcode, QrCodeFree> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                          QR_ECLEVEL_M));
    if (!code)
        return {};
    const int width = code->width;
    // Example: a 25-module code gives a 33 by 33 image, with modules starting at pixel 4.
    QImage image(width + 2 * QuietZone, width + 2 * QuietZone, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < width; ++y) {
        uchar *line = image.scanLine(y + QuietZone);
        for (int x = 0; x < width; ++x) {
            // The low bit of each module is its colour: 1 is dark.
            if (code->data[y * width + x] & 1)
                line[x + QuietZone] = 0;
        }
    }
    return image;
}
