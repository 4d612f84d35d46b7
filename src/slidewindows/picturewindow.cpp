/*
 * Shows picture and text slides in a black window and keeps the view, the text slide label and the
 * drawing laid out for one of three ways of placing it. It can be an ordinary framed window, a
 * window that takes whatever size the window system gives it, or a window fixed at the slide
 * area's size and moved onto its screen. Wheel events from the view and presses on the text slide
 * label come through the event filter. Keys of the slide key map and mouse buttons become signals,
 * while zooming, drawing and printing are handed to PictureZoom, InkLayer and SlidePrinter.
 */
#include "slidewindows/picturewindow.h"

#include "pictures/imageview.h"
#include "platform/dialogservice.h"
#include "platform/screenplacement.h"
#include "platform/twips.h"
#include "platform/windowsystem.h"
#include "slidetools/inklayer.h"
#include "slidetools/inkpainter.h"
#include "slidewindows/picturewindownames.h"
#include "slidewindows/picturezoom.h"
#include "slidewindows/slidearea.h"
#include "slidewindows/slidekeymap.h"
#include "slidewindows/textslide.h"
#include "slidewindows/windowlook.h"
#include "widgets/effectlabel.h"
#include "widgets/mousebuttonnumber.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>

namespace {

// One notch of the wheel enlarges by a quarter.
constexpr qreal WheelNotchFactor = 1.25;
// Qt reports one ordinary wheel notch as an angleDelta of 120. An angleDelta of 240 therefore
// gives 2 notches and a factor of 1.25² = 1.5625, and -120 gives 0.8.
constexpr qreal WheelNotch = 120.0;

} // namespace

// m_zoom is built on *m_view in the initialiser list; this works only because m_view is declared,
// and so initialised, before m_zoom.
PictureWindow::PictureWindow(DialogService &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_dialogs(dialogs)
    , m_view(new ImageView(this))
    , m_textSlideLabel(new EffectLabel(this))
    , m_zoom(new PictureZoom(*m_view, this))
{
    setObjectName(PictureWindowNames::Window);
    WindowLook::setBackground(*this, Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    m_view->setObjectName(PictureWindowNames::View);
    m_textSlideLabel->setObjectName(PictureWindowNames::TextSlideLabel);
    m_textSlideLabel->hide();
    // The window filters the label's presses and the view's wheel events, so that both reach
    // onMouseButton and zoomWith before the children handle them.
    m_textSlideLabel->installEventFilter(this);
    m_view->installEventFilter(this);
    connect(m_view, &ImageView::mouseButton, this, &PictureWindow::onMouseButton);
    // Each zoom change redraws the ink, because pictureArea then reports the zoomed part.
    connect(m_zoom, &PictureZoom::zoomChanged, this, &PictureWindow::refreshInk);
    placeOn(nullptr, false);
}

void PictureWindow::placeOn(QScreen *screen, bool fillScreen)
{
    // A zoom is laid out for the view's old size.
    m_zoom->leave();
    m_screen = screen;
    m_fillScreen = fillScreen;
    // A framed window moves only while hidden, so a window the lecturer has placed stays where it
    // is.
    if (m_inWindow) {
        if (!isVisible() && screen)
            ScreenPlacement::centreOn(*this, screen);
        layOut();
        return;
    }
    // Here the window system places windows itself. A shown window is asked to cover the screen,
    // and a hidden one is only moved to it, to be made full screen when shown.
    if (laysOutBySize()) {
        if (isVisible())
            WindowSystem::cover(*this, screen, WindowSystem::Showing::Plain);
        else if (screen)
            setScreen(screen);
        layOut();
        return;
    }
    ScreenPlacement::putOn(*this, screen);
    const QScreen *on = ScreenPlacement::screenOf(*this);
    const SlideArea area = SlideArea::on(on ? on->geometry() : QRect(), fillScreen);
    // The window is fixed at the slide area's size, so the slide's corner inside it is (0, 0), and
    // the window is then moved to the area's place.
    setFixedSize(area.window().size());
    layOut(area, QPoint());
    move(area.window().topLeft());
}

bool PictureWindow::laysOutBySize() const
{
    return m_inWindow || !WindowSystem::placesWindows();
}

void PictureWindow::presentInWindow()
{
    if (m_inWindow)
        return;
    m_inWindow = true;
    // Changing the window flags hides the widget, so the caller has to show it again.
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("Slides"));
    // Lifts the fixed size that placeOn may have set, so the lecturer can size the window.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(SlideArea::on(QRect(), false).window().size());
    ScreenPlacement::centreOn(*this, m_screen);
}

void PictureWindow::holdOverlay(QWidget &overlay)
{
    // The overlay is held through a QPointer, so an overlay deleted elsewhere becomes null and
    // resizeEvent skips it.
    overlay.setParent(this, Qt::Widget);
    overlay.setGeometry(rect());
    m_overlays.append(&overlay);
}

void PictureWindow::layOut(const SlideArea &area, const QPoint &slideCorner)
{
    const QRect view = area.view().translated(slideCorner);
    m_view->setGeometry(view);
    // The text slide label covers the whole slide area, while the ink layer only tracks the view
    // inside it.
    m_textSlideLabel->setGeometry(QRect(slideCorner, area.window().size()));
    if (m_inkLayer)
        m_inkLayer->setGeometry(view);
}

void PictureWindow::setVisible(bool visible)
{
    // Full screen is requested before the show so that the window system gets it with the first
    // mapping.
    if (visible && !m_inWindow)
        WindowSystem::fullScreenWhenShown(*this, m_screen);
    QWidget::setVisible(visible);
}

void PictureWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *overlay : std::as_const(m_overlays)) {
        if (overlay)
            overlay->setGeometry(rect());
    }
    if (laysOutBySize())
        layOut();
}

// The slide in the middle of the window as it is now; in a window of its
// own it is as large as fits.
void PictureWindow::layOut()
{
    const SlideArea area = SlideArea::on(rect(), m_fillScreen || m_inWindow);
    layOut(area, area.window().topLeft());
}

void PictureWindow::showTextSlide(const QString &slideName, const QString &showDir)
{
    // The image TextSlide::show returns is kept for textSlidePicture.
    m_textSlidePicture = TextSlide::show(*m_textSlideLabel, *m_view, slideName, showDir);
}

void PictureWindow::hideTextSlide()
{
    m_textSlideLabel->hide();
}

bool PictureWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The text slide answers the mouse like the picture it stands in for.
    if (watched == m_textSlideLabel && event->type() == QEvent::MouseButtonPress) {
        onMouseButton(MouseButtonNumber::of(static_cast<QMouseEvent *>(event)->button()));
        // The press is consumed so that the label itself never acts on it.
        return true;
    }
    if (watched == m_view && event->type() == QEvent::Wheel)
        return zoomWith(*static_cast<QWheelEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

void PictureWindow::keyPressEvent(QKeyEvent *event)
{
    m_view->setChangeActive(true);
    // Keys outside the slide key map go to QWidget's handling; keys in it are accepted and passed
    // on.
    if (SlideKeyMap::command(event->key(), event->text()) == SlideCommand::None)
        return QWidget::keyPressEvent(event);
    event->accept();
    emit keyTyped(event->key(), event->text());
}

void PictureWindow::showInk(SlideInk &ink, std::function<int()> slide)
{
    m_ink = &ink;
    m_inkSlide = std::move(slide);
    // The layer asks for pictureArea each time it needs it, so it follows zooms and text slides
    // without being told of them.
    m_inkLayer = new InkLayer(ink, m_inkSlide, [this] { return pictureArea(); }, this);
    m_inkLayer->setGeometry(m_view->geometry());
    m_inkLayer->watch(m_view);
    m_inkLayer->watch(m_textSlideLabel);
}

void PictureWindow::refreshInk()
{
    if (m_inkLayer)
        m_inkLayer->refresh();
}

QRectF PictureWindow::pictureArea() const
{
    // When zoomed, the zoom's area; for a text slide, the whole view; otherwise the area
    // InkPainter works out from the view's size and the picture's own width and height.
    if (m_zoom->isZoomed())
        return m_zoom->pictureArea();
    const QRectF whole(QPointF(), m_view->size());
    if (m_textSlideLabel->isVisible())
        return whole;
    return InkPainter::pictureArea(whole, QSize(m_view->pictureWidth(), m_view->pictureHeight()));
}

bool PictureWindow::showsPicture() const
{
    return isVisible() && !m_textSlideLabel->isVisible() && !m_view->fileName().isEmpty();
}

void PictureWindow::toggleZoom()
{
    // leaveZoom returning true means a zoom or a choice was ended, so that press does not also
    // start a new choice.
    if (!leaveZoom() && showsPicture())
        m_zoom->choose();
}

void PictureWindow::zoomStep(qreal factor)
{
    if (showsPicture())
        m_zoom->zoomBy(factor, QRectF(m_view->rect()).center());
}

bool PictureWindow::leaveZoom()
{
    if (!m_zoom->isZoomed() && !m_zoom->isChoosing())
        return false;
    m_zoom->leave();
    return true;
}

bool PictureWindow::zoomWith(const QWheelEvent &wheel)
{
    if (!wheel.modifiers().testFlag(Qt::ControlModifier) || !showsPicture())
        return false;
    // The zoom is centred on the mouse's position over the view.
    const qreal notches = wheel.angleDelta().y() / WheelNotch;
    m_zoom->zoomBy(std::pow(WheelNotchFactor, notches), wheel.position());
    return true;
}

void PictureWindow::closeEvent(QCloseEvent *event)
{
    // The window stays until the presentation is left, so that a close
    // answered with No leaves the lecture as it was.
    event->ignore();
    emit leaveRequested();
}

void PictureWindow::printSlide()
{
    // The picture goes on the page at the place and size the view has at
    // the slide's designed size, also while the slide fills the screen.
    const QSize designed = SlideArea::on(QRect(), false).view().size();
    m_view->setPrintLeft(4000);
    m_view->setPrintTop(800);
    m_view->setPrintWidth(Twips::fromPixels(designed.width()));
    m_view->setPrintHeight(Twips::fromPixels(designed.height()));
    QString error;
    const auto drawPage = [this](QPainter *page) {
        m_view->printOn(page);
        if (m_ink)
            m_ink->paint(*page, m_view->printTarget(*page->device()), m_inkSlide());
    };
    // A failed print only shows its error text in a warning box; it does not stop the
    // presentation.
    if (!m_printer.print(drawPage, &error))
        m_dialogs.message(this, error, QStringLiteral("Print"), DialogService::Icon::Warning);
}

void PictureWindow::onMouseButton(int button)
{
    // Button 1 toggles the toolbar and button 2 hides it and moves on; any other button does
    // nothing.
    if (button == 1)
        emit toolbarToggleRequested();
    else if (button == 2)
        emit hideToolbarAndNextRequested();
}
