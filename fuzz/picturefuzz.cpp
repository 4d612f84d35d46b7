#include "fuzzentries.h"
#include "fuzzinput.h"

#include "pictures/pictureloader.h"

#include <QByteArray>
#include <QImage>

#include <array>

namespace {

struct Signature
{
    QByteArray start;
    const char *extension;
};

// The picture kinds a show holds, told apart by their first bytes as a
// lecturer's file would be named by its kind. Targa has no signature: what
// matches nothing is read as one.
QString extensionFor(const QByteArray &bytes)
{
    static const std::array<Signature, 10> signatures{{
        {QByteArray("BM"), "bmp"},
        {QByteArray("\x89PNG", 4), "png"},
        {QByteArray("\xFF\xD8", 2), "jpg"},
        {QByteArray("GIF8"), "gif"},
        {QByteArray("II*\0", 4), "tif"},
        {QByteArray("MM\0*", 4), "tif"},
        {QByteArray("\x0A", 1), "pcx"},
        {QByteArray("\xD7\xCD\xC6\x9A", 4), "wmf"},
        {QByteArray("\x01\x00\x09\x00", 4), "wmf"},
        {QByteArray("\xFFWPC", 4), "wpg"},
    }};
    for (const Signature &signature : signatures) {
        if (bytes.startsWith(signature.start))
            return QLatin1String(signature.extension);
    }
    return QStringLiteral("tga");
}

} // namespace

int FuzzPicture(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = FuzzInput::write(QStringLiteral("picture.") + extensionFor(bytes), data, size);

    PictureLoader::naturalSize(path);
    // A bounded load is what the slide windows ask for; it takes the scaled
    // paths of every reader.
    const QSize bounds(320, 240);
    const QImage picture = PictureLoader::loadToFit(path, bounds);
    if (!picture.isNull())
        FuzzInput::check(picture.width() <= bounds.width() && picture.height() <= bounds.height(),
                         "a picture loaded to fit fits");
    return 0;
}
