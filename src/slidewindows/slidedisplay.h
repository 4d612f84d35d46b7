#pragma once

#include <QString>

// What the slide sequence asks of the windows that put slides in front of
// the audience. The presentation's windows implement it; tests record the
// calls instead.
class SlideDisplay
{
public:
    virtual ~SlideDisplay() = default;

    // Start of a presentation: the black backdrop visible behind every
    // other window of the program.
    virtual void showBackdropBehind() = 0;
    // Start of a presentation: the picture window's view hidden, then the
    // picture window itself shown.
    virtual void hidePicture() = 0;
    virtual void showPictureWindow() = 0;

    // First step of every slide change, also of one that then finds no
    // slide to move to: backdrop maximised, picture window in its normal
    // state, toolbar folded to its strip and hidden. Nothing on the slide
    // area is hidden here; the slide shown next replaces what stood there.
    virtual void beginSlideChange() = 0;

    // The text slide named as listed in the show list.
    virtual void showTextSlide(const QString &slideName) = 0;
    // The movie window takes over and plays the movie with its entry effect;
    // a text slide on screen goes.
    virtual void showMovie(const QString &path, int effect, int effectSpeed) = 0;
    // The picture window shows the picture with its transition, in place of
    // a text slide on screen. A Targa picture gets the loader's Targa
    // preparation first.
    virtual void showPicture(const QString &path, int effect, int effectSpeed, bool targa) = 0;
};
