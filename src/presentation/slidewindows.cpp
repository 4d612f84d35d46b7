/*
 * Turns the slide sequence's display requests into work on the backdrop, the movie window, and the
 * picture window with its picture view and text slide view. Each slide change first calls
 * beginSlideChange, which restores the backdrop and the picture window and hides a text slide; the
 * show calls then hide whichever window would cover the new slide. The toolbar is folded through a
 * callback the owner supplies.
 */
#include "presentation/slidewindows.h"

#include "presentation/backdrop.h"
#include "presentation/moviewindow.h"
#include "presentation/picturewindow.h"
#include "presentation/slidepictureview.h"
#include "presentation/textslideview.h"
#include "shell/sharedstate.h"

SlideWindows::SlideWindows(SharedState &state, QWidget *backdrop, PictureWindow &pictureWindow,
                           MovieWindow &movieWindow, std::function<void()> foldAndHideToolbar)
    : m_state(state)
    , m_backdrop(backdrop)
    , m_pictureWindow(pictureWindow)
    , m_movieWindow(movieWindow)
    , m_foldAndHideToolbar(std::move(foldAndHideToolbar))
{
}

void SlideWindows::maximiseBackdrop()
{
    if (!m_backdrop)
        return;
    // A backdrop of the program's own type maximises itself; any other widget gets the plain Qt
    // maximise.
    if (auto *backdrop = qobject_cast<Backdrop *>(m_backdrop))
        backdrop->maximise();
    else
        m_backdrop->showMaximized();
}

void SlideWindows::showBackdropBehind()
{
    maximiseBackdrop();
    if (m_backdrop)
        m_backdrop->lower();
}

void SlideWindows::hidePicture()
{
    m_pictureWindow.view().hide();
}

void SlideWindows::showPictureWindow()
{
    m_pictureWindow.show();
    m_pictureWindow.raise();
}

void SlideWindows::beginSlideChange()
{
    maximiseBackdrop();
    if (m_pictureWindow.isMinimized())
        m_pictureWindow.showNormal();
    // A text slide's label would otherwise stay in front of the next slide.
    m_pictureWindow.textSlide().hide();
    m_foldAndHideToolbar();
}

void SlideWindows::showTextSlide(const QString &slideName)
{
    m_pictureWindow.textSlide().showSlide(slideName, m_state.ShowDir);
    m_pictureWindow.view().hide();
}

void SlideWindows::showMovie(const QString &path, int effect, int effectSpeed)
{
    m_movieWindow.hide();
    m_pictureWindow.view().setEffectSpeed(effectSpeed);
    m_foldAndHideToolbar();
    // For a movie the picture window is hidden, though the effect speed is still stored on its
    // picture view.
    m_pictureWindow.hide();
    m_movieWindow.playMovie(path, effect);
}

void SlideWindows::showPicture(const QString &path, int effect, int effectSpeed, bool)
{
    // The picture loader tells Targa files by their name, so they need no
    // preparation of their own here.
    m_movieWindow.hide();
    SlidePictureView &view = m_pictureWindow.view();
    view.setEffectSpeed(effectSpeed);
    view.setEffect(effect);
    // The view is hidden and emptied before the new file is set, then shown again; effect and
    // speed come first because setFileName reports the transition finished at once.
    view.hide();
    view.setFileName(QString());
    view.setFileName(path);
    view.show();
    m_pictureWindow.activateWindow();
    m_pictureWindow.setFocus();
}
