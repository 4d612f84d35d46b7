#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures the main window carries, drawn in code: the splash picture,
// the program icon and the four panel buttons' pictures.
class ShellArt
{
public:
    enum class ButtonPicture { SlideShow, Preview, Edit, Exit };

    static QPixmap splash(const QSize &size);
    static QPixmap buttonPicture(ButtonPicture picture, const QSize &size);
    static QIcon programIcon();
};
