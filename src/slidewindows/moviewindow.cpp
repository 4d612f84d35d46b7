#include "slidewindows/moviewindow.h"

#include "mediaviews/videoview.h"
#include "platform/screenplacement.h"
#include "platform/windowsystem.h"
#include "slidewindows/moviewindownames.h"
#include "slidewindows/slidearea.h"
#include "slidewindows/slidekeymap.h"
#include "slidewindows/windowlook.h"
#include "state/sharedstate.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

MovieWindow::MovieWindow(SharedState &state, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_state(state)
    , m_view(new VideoView(this))
{
    setObjectName(MovieWindowNames::Window);
    WindowLook::setBackground(*this, Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    m_view->setObjectName(MovieWindowNames::View);
    m_view->hide();
    placeOn(nullptr, false);
    connect(m_view, &VideoView::notification, this, &MovieWindow::showView);
    connect(m_view, &VideoView::mouseButton, this, &MovieWindow::onMouseButton);
}

// An editor's preview ends with its window too, so that the next
// lecture's first movie is not taken for one.
MovieWindow::~MovieWindow()
{
    if (isVisible() && m_state.EditorMoviePreview == 1)
        m_state.EditorMoviePreview = 0;
}

void MovieWindow::placeOn(QScreen *screen, bool fillScreen)
{
    // Inside the slides' own window it takes that window's size.
    if (!isWindow())
        return;
    // A window on screen goes over by covering the other screen, which on
    // Wayland means leaving full screen on the one it covers first.
    if (!isVisible())
        ScreenPlacement::putOn(*this, screen);
    m_screen = screen ? screen : ScreenPlacement::screenOf(*this);
    m_view->resize(SlideArea::on(m_screen ? m_screen->geometry() : QRect(), fillScreen).movieView());
    // A movie playing while the screens change goes along at once.
    if (isVisible()) {
        this->fillScreen();
        centreView();
    }
}

void MovieWindow::fillScreen()
{
    if (!isWindow())
        return show();
    WindowSystem::cover(*this, m_screen, WindowSystem::Showing::Maximised);
}

// Where the window system decides the size, the movie stays in the middle
// of whatever size the window is given; inside the slides' window it is as
// large as fits, as when filling the screen.
void MovieWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!isWindow())
        m_view->resize(SlideArea::on(rect(), true).movieView());
    if (!isWindow() || !WindowSystem::placesWindows())
        centreView();
}

void MovieWindow::playMovie(const QString &path, int effect)
{
    m_view->setEffect(effect);
    m_view->setFileName(path);
    fillScreen();
    raise();
    activateWindow();
    setFocus();
    m_view->hide();
    m_view->setDisplayMode(VideoView::FitKeepingAspect);
    m_view->setPlayCommand(VideoView::Play);
}

void MovieWindow::stopMovie()
{
    m_view->setPlayCommand(VideoView::Stop);
    m_view->setPlayCommand(VideoView::Close);
}

void MovieWindow::centreView()
{
    QRect placed(QPoint(), m_view->size());
    placed.moveCenter(rect().center());
    m_view->move(placed.topLeft());
}

void MovieWindow::showView()
{
    centreView();
    m_view->show();
    setFocus();
}

void MovieWindow::keyPressEvent(QKeyEvent *event)
{
    switch (SlideKeyMap::command(event->key(), event->text())) {
    case SlideCommand::None:
        return QWidget::keyPressEvent(event);
    case SlideCommand::Next:
        leave(true);
        break;
    case SlideCommand::Previous:
        leave(false);
        break;
    default:
        emit keyTyped(event->key(), event->text());
        break;
    }
    event->accept();
}

void MovieWindow::closeEvent(QCloseEvent *event)
{
    // Closed from the window system (Alt+F4): the movie is left as space
    // leaves it, rather than hidden with its sound playing on and nothing
    // on screen to take a key.
    if (isVisible())
        leave(true);
    event->accept();
}

void MovieWindow::onMouseButton(int button)
{
    if (button == 1 || button == 2)
        leave(button == 1);
}

void MovieWindow::leave(bool forward)
{
    stopMovie();
    hide();
    m_view->hide();
    if (m_state.EditorMoviePreview == 1) {
        m_state.EditorMoviePreview = 0;
        emit previewLeft();
        return;
    }
    forward ? emit leftForward() : emit leftBackward();
}
