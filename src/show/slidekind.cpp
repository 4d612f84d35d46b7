/*
 * Tells a slide's kind from the last letters of its name. The checks run in order: text, then
 * movie, then Targa, and anything else is a picture.
 */
#include "show/slidekind.h"

#include <QStringList>

namespace {
// WEBM and MPEG have four letters, which is why these endings are checked whole rather than
// through the three-letter ending below.
const QStringList MovieEndings{QStringLiteral("AVI"), QStringLiteral("MP4"), QStringLiteral("M4V"),
                               QStringLiteral("MOV"), QStringLiteral("MKV"), QStringLiteral("WEBM"),
                               QStringLiteral("MPG"), QStringLiteral("MPEG"), QStringLiteral("WMV"),
                               QStringLiteral("OGV")};

bool isMovieName(const QString &slideName)
{
    for (const QString &ending : MovieEndings)
        if (slideName.endsWith(ending, Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

SlideKind SlideKindOf(const QString &slideName)
{
    // Three letters are enough for TXT and TGA: "a.txt" gives Text, "x.TGA" gives TargaPicture and
    // "notes" gives Picture.
    const QString ending = slideName.right(3);
    if (ending.compare(QLatin1String("TXT"), Qt::CaseInsensitive) == 0)
        return SlideKind::Text;
    if (isMovieName(slideName))
        return SlideKind::Movie;
    if (ending.compare(QLatin1String("TGA"), Qt::CaseInsensitive) == 0)
        return SlideKind::TargaPicture;
    return SlideKind::Picture;
}
