/*
 * Draws each distinct text slide of the list once, through one TextSlideStage of the video's size,
 * keyed by its name; other kinds of slide, repeated names and slides that draw to a null image are
 * left out.
 */
#include "videoexport/textslidepictures.h"

#include "show/slidekind.h"
#include "slidewindows/textslidestage.h"

QHash<QString, QImage> TextSlidePictures::draw(const QStringList &slideNames, const QString &showFolder,
                                               const QSize &size)
{
    QHash<QString, QImage> pictures;
    TextSlideStage stage(size);
    for (const QString &name : slideNames) {
        if (SlideKindOf(name) != SlideKind::Text || pictures.contains(name))
            continue;
        const QImage picture = stage.draw(name, showFolder);
        if (!picture.isNull())
            pictures.insert(name, picture);
    }
    return pictures;
}
