#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The picture readers that bring many shared libraries along: GraphicsMagick
// (with its coders for HEIF, AVIF, JPEG XL and the rest, some two dozen
// libraries with start-up code of their own) for the kinds Qt does not read,
// and libtiff for the TIFF layouts Qt's reader shows wrong. They live in a
// library of their own, loaded at the first picture that needs one of them,
// so that a start showing no such picture loads none of them.
// Safe to call from worker threads.
class PictureCodecs
{
public:
    virtual ~PictureCodecs() = default;

    // The TIFF upright; a null image when the file is no TIFF of a layout
    // Qt's reader shows wrong, is damaged, or has more than mostPixels.
    virtual QImage decodeTiff(const QString &path, qint64 mostPixels) = 0;
    // The upright size of such a TIFF; empty when decodeTiff() would not read it.
    virtual QSize tiffSize(const QString &path) = 0;

    // The picture read by GraphicsMagick, shrunk to fit within bounds (an
    // invalid bounds keeps its natural size); a null image when it does not
    // read the file. With asTarga the file is read as a Targa picture.
    virtual QImage readWithGraphicsMagick(const QString &path, const QSize &bounds, bool asTarga) = 0;
    // The natural size from GraphicsMagick's look at the header; empty when
    // it does not read the file.
    virtual QSize sizeFromGraphicsMagick(const QString &path, bool asTarga) = 0;

    // The readers, loaded at the first call; null when their library cannot
    // be loaded (said once on the standard error).
    static PictureCodecs *instance();
};
