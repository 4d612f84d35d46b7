#pragma once

#include <QImage>
#include <QString>

class EffectLabel;
class ImageView;

// Puts a text slide on screen: reads its file and dresses the effect label
// that lies over the picture window as a title slide, the caption in deep
// 3-D lettering filled with the fire texture over the slide's background
// picture. Each step that fails is skipped and the next one runs.
class TextSlide
{
public:
    // The texture the caption's letters are filled with.
    static QString texturePath();
    // The file a name in a show list or a text slide stands for: a relative
    // name is found case-blind in the show folder, backslashes taken as
    // separators.
    static QString resolvedPath(const QString &name, const QString &showDir);

    // Shows the slide named as listed (a relative name is taken from the
    // show folder) and returns the finished look, handed on to a second
    // picture holder.
    static QImage show(EffectLabel &label, ImageView &view, const QString &slideName, const QString &showDir);
};
