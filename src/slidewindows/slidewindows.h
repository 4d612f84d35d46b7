#pragma once

#include "slidewindows/slidedisplay.h"

#include <QSize>

#include <functional>

class MovieWindow;
class PictureWindow;
class QWidget;
class SharedState;
class SlideCache;

// The slide sequence's display on the real windows: the backdrop, the
// picture window with its view and text slide label, and the movie window.
class SlideWindows : public SlideDisplay
{
public:
    SlideWindows(SharedState &state, QWidget *backdrop, PictureWindow &pictureWindow,
                 MovieWindow &movieWindow, SlideCache &cache, std::function<void()> foldAndHideToolbar);

    // The size pictures are decoded at for the picture window's view.
    QSize decodeSize() const;

    void showBackdropBehind() override;
    void hidePicture() override;
    void showPictureWindow() override;
    void beginSlideChange() override;
    void showTextSlide(const QString &slideName) override;
    void showMovie(const QString &path, int effect, int effectSpeed) override;
    void showPicture(const QString &path, int effect, int effectSpeed, bool targa) override;

private:
    void maximiseBackdrop();
    void loadPicture(const QString &path);
    void leaveMovieForPictureWindow();

    SharedState &m_state;
    QWidget *m_backdrop;
    PictureWindow &m_pictureWindow;
    MovieWindow &m_movieWindow;
    SlideCache &m_cache;
    std::function<void()> m_foldAndHideToolbar;
};
