#pragma once

#include "pictures/picturecodecs.h"

// The readers of the codec library: GraphicsMagick and the own TIFF reader
// over libtiff. Built into that library only.
class PictureCodecLibrary : public PictureCodecs
{
public:
    QImage decodeTiff(const QString &path, qint64 mostPixels) override;
    QSize tiffSize(const QString &path) override;
    QImage readWithGraphicsMagick(const QString &path, const QSize &bounds, bool asTarga) override;
    QSize sizeFromGraphicsMagick(const QString &path, bool asTarga) override;
};
