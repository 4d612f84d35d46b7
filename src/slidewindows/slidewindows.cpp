#include "slidewindows/slidewindows.h"

#include "pictures/imageview.h"
#include "pictures/slidecache.h"
#include "platform/windowsystem.h"
#include "slidewindows/backdrop.h"
#include "slidewindows/moviewindow.h"
#include "slidewindows/picturewindow.h"
#include "state/sharedstate.h"

SlideWindows::SlideWindows(SharedState &state, QWidget *backdrop, PictureWindow &pictureWindow,
                           MovieWindow &movieWindow, SlideCache &cache,
                           std::function<void()> foldAndHideToolbar)
    : m_state(state)
    , m_backdrop(backdrop)
    , m_pictureWindow(pictureWindow)
    , m_movieWindow(movieWindow)
    , m_cache(cache)
    , m_foldAndHideToolbar(std::move(foldAndHideToolbar))
{
}

void SlideWindows::maximiseBackdrop()
{
    if (!m_backdrop)
        return;
    if (auto *backdrop = qobject_cast<Backdrop *>(m_backdrop))
        backdrop->maximise();
    else
        WindowSystem::showFilling(*m_backdrop);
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

QSize SlideWindows::decodeSize() const
{
    ImageView &view = m_pictureWindow.view();
    return view.size() * view.devicePixelRatioF();
}

void SlideWindows::beginSlideChange()
{
    maximiseBackdrop();
    if (m_pictureWindow.isMinimized())
        m_pictureWindow.showNormal();
    m_pictureWindow.view().setChangeArmed(false);
    m_foldAndHideToolbar();
    m_pictureWindow.view().setChangeActive(true);
}

void SlideWindows::leaveMovieForPictureWindow()
{
    // A slide change that does not come through the movie window itself
    // (the toolbar's buttons) still stops the movie and brings the picture
    // window back, so nothing stays hidden or goes on playing.
    if (m_movieWindow.isVisible()) {
        m_movieWindow.stopMovie();
        m_movieWindow.hide();
    }
    if (!m_pictureWindow.isVisible())
        m_pictureWindow.show();
}

void SlideWindows::showTextSlide(const QString &slideName)
{
    leaveMovieForPictureWindow();
    m_pictureWindow.showTextSlide(slideName, m_state.ShowDir);
    m_pictureWindow.view().forgetFrameOnScreen();
}

void SlideWindows::showMovie(const QString &path, int effect, int effectSpeed)
{
    m_pictureWindow.view().setEffectSpeed(effectSpeed);
    m_movieWindow.stopMovie();
    m_movieWindow.hide();
    m_pictureWindow.view().setChangeArmed(true);
    m_foldAndHideToolbar();
    m_pictureWindow.hideTextSlide();
    // A movie playing inside the picture window needs it on screen.
    if (m_movieWindow.isWindow())
        m_pictureWindow.hide();
    m_pictureWindow.view().forgetFrameOnScreen();
    m_movieWindow.playMovie(path, effect);
}

void SlideWindows::showPicture(const QString &path, int effect, int effectSpeed, bool targa)
{
    ImageView &view = m_pictureWindow.view();
    view.setEffectSpeed(effectSpeed);
    leaveMovieForPictureWindow();
    view.setChangeArmed(true);
    view.setEffect(effect);
    view.hide();
    view.prepareFor(targa ? ImageView::PictureKind::Targa : ImageView::PictureKind::Ordinary);
    loadPicture(path);
    // The text slide's label stays until the picture replaces it, so the
    // screen is never left black in between.
    m_pictureWindow.hideTextSlide();
    view.show();
    view.setChangeActive(true);
    m_pictureWindow.activateWindow();
    m_pictureWindow.setFocus();
}

void SlideWindows::loadPicture(const QString &path)
{
    // A picture decoded ahead goes on screen at once; any other is decoded
    // by the view itself.
    ImageView &view = m_pictureWindow.view();
    if (const std::optional<QImage> decoded = m_cache.decoded(path, decodeSize()))
        view.showDecoded(path, *decoded);
    else
        view.setFileName(path);
}
