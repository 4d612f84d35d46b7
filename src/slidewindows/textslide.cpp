#include "slidewindows/textslide.h"

#include "pictures/imageview.h"
#include "pictures/pictureloader.h"
#include "platform/caseblindlookup.h"
#include "slidewindows/textslidefile.h"
#include "state/filesystemfunctions.h"
#include "widgets/effectlabel.h"

#include <QDir>

namespace {

// Magenta: red 255, green 0, blue 255, red in the low byte.
constexpr int CaptionColour = 255 + (255 << 16);

// A picture that cannot be loaded leaves the label's picture as it was.
void assignPicture(EffectLabel &label, const QString &path)
{
    const QImage picture = PictureLoader::load(path);
    if (!picture.isNull())
        label.setPicture(picture);
}

} // namespace

QString TextSlide::resolvedPath(const QString &name, const QString &showDir)
{
    if (name.isEmpty())
        return name;
    // Show lists and text slides written elsewhere may carry backslashes.
    const QString native = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return CaseBlindLookup::path(QDir::isAbsolutePath(native) ? QString() : showDir, native);
}

QString TextSlide::texturePath()
{
    return ParentOfProgramFolder() + QStringLiteral("fxfire1.bmp");
}

QImage TextSlide::show(EffectLabel &label, ImageView &view, const QString &slideName, const QString &showDir)
{
    label.show();
    label.raise();
    view.hide();
    const TextSlideFile file = TextSlideFile::read(resolvedPath(slideName, showDir));

    label.setFontName(QStringLiteral("Times New Roman"));
    label.setAlignment(6);
    label.setFontSize(24);
    label.setBackStyle(3);
    // The previous text slide left the picture hidden; without this only the
    // first text slide of a presentation would show its background.
    label.setPictureVisible(true);
    if (file.hasBackground())
        assignPicture(label, resolvedPath(file.background(), showDir));
    // The background picture and the shading become the backdrop.
    label.setCapture(3);
    label.setBackFill(1);
    label.setBackStyle(0);
    label.setPictureVisible(false);
    assignPicture(label, texturePath());
    label.setFont3D(7);
    label.setCaption(file.caption());
    label.setForeColor(CaptionColour);
    label.setForeStyle(4);
    // The finished look becomes the backdrop and the picture.
    label.setCapture(3);
    label.setCapture(4);
    const QImage finished = label.picture();
    label.setPicture(QImage());
    label.setTransparent(false);
    label.setFont3D(6);
    label.setForeStyle(0);
    label.setCaption(QString());
    label.show();
    return finished;
}
