#include "videoexport/textslidepictures.h"

#include "pictures/imageview.h"
#include "show/slidekind.h"
#include "slidewindows/textslide.h"
#include "widgets/effectlabel.h"

#include <QWidget>

QHash<QString, QImage> TextSlidePictures::draw(const QStringList &slideNames, const QString &showFolder,
                                               const QSize &size)
{
    QHash<QString, QImage> pictures;
    QWidget stage;
    stage.setAttribute(Qt::WA_DontShowOnScreen);
    stage.resize(size);
    auto *view = new ImageView(&stage);
    auto *label = new EffectLabel(&stage);
    label->setGeometry(stage.rect());
    for (const QString &name : slideNames) {
        if (SlideKindOf(name) != SlideKind::Text || pictures.contains(name))
            continue;
        const QImage picture = TextSlide::show(*label, *view, name, showFolder);
        if (!picture.isNull())
            pictures.insert(name, picture);
    }
    return pictures;
}
