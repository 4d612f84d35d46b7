#include "show/slidekind.h"

SlideKind SlideKindOf(const QString &slideName)
{
    const QString ending = slideName.right(3);
    if (ending.compare(QLatin1String("TXT"), Qt::CaseInsensitive) == 0)
        return SlideKind::Text;
    if (ending.compare(QLatin1String("AVI"), Qt::CaseInsensitive) == 0)
        return SlideKind::Movie;
    if (ending.compare(QLatin1String("TGA"), Qt::CaseInsensitive) == 0)
        return SlideKind::TargaPicture;
    return SlideKind::Picture;
}
