#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Loads every picture kind a show may hold: Qt's readers first (bmp, png,
// jpg, jif, gif, tif), GraphicsMagick for the rest (pcx, wmf, wpg). Targa
// pictures have a reader of their own, with GraphicsMagick behind it for
// any kind that one refuses, and so have the TIFF layouts Qt's reader shows
// wrong; those two are loaded at the first picture that needs them (see
// PictureCodecs). Pictures come out in full colour, opaque or with
// premultiplied alpha, whatever their kind stores, so every view scales
// them alike.
// Safe to call from worker threads.
class PictureLoader
{
public:
    // The most pixels a picture may have. A 100-megapixel camera or a
    // stitched panorama of that size is the largest a lecturer shows; a
    // file claiming more is taken for a bomb (a small file whose header
    // claims a huge picture) and refused before its pixels are allocated.
    static constexpr qint64 kMostPixels = 100'000'000;
    // The most memory a reader may take for one picture: the largest
    // picture at eight bytes a pixel, as Qt keeps 16-bit channels and
    // GraphicsMagick keeps every channel in 16 bits.
    static constexpr qint64 kMostMegabytes = kMostPixels * 8 / (1024 * 1024);

    // The picture at its natural size; a null image when no loader reads it
    // or it has more than kMostPixels.
    static QImage load(const QString &path);

    // The picture decoded to fit within the bounds, aspect kept, never
    // larger than its natural size. Readers that can decode at a smaller
    // size do so instead of decoding in full and scaling down.
    // An empty bounds decodes at the natural size. With asTarga the file is
    // read as a Targa picture whatever its name.
    static QImage loadToFit(const QString &path, const QSize &bounds, bool asTarga = false);

    // The natural size from the file's header, without decoding the
    // pixels; an empty size when no loader reads the file.
    static QSize naturalSize(const QString &path, bool asTarga = false);

private:
    static QImage loadTarga(const QString &path);
    static QImage loadWithOwnTiffReader(const QString &path);
    static QSize sizeFromOwnTiffReader(const QString &path);
    static QImage loadWithQt(const QString &path, const QSize &bounds);
    static QImage loadWithGraphicsMagick(const QString &path, const QSize &bounds, bool asTarga);
};
