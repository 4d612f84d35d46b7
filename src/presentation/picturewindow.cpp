/*
 * Shows a slide in a frameless black tool window. A picture goes in an image view; a text slide
 * goes on a label laid over the whole window. Keys, mouse buttons and closing are not acted on
 * here but turned into signals for the window's owner; the only thing the window does itself is
 * print. placeOn sizes the window and the view from the slide area of the chosen screen, and the
 * constructor calls it once with no screen.
 */
#include "presentation/picturewindow.h"

#include "controls/effectlabel.h"
#include "controls/imageview.h"
#include "controls/mousebuttonnumber.h"
#include "platform/dialogservice.h"
#include "platform/screenplacement.h"
#include "platform/twips.h"
#include "presentation/picturewindownames.h"
#include "presentation/slidearea.h"
#include "presentation/textslide.h"
#include "presentation/windowlook.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

PictureWindow::PictureWindow(DialogService &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_dialogs(dialogs)
    , m_view(new ImageView(this))
    , m_textSlideLabel(new EffectLabel(this))
{
    setObjectName(PictureWindowNames::Window);
    WindowLook::setBackground(*this, Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    m_view->setObjectName(PictureWindowNames::View);
    m_textSlideLabel->setObjectName(PictureWindowNames::TextSlideLabel);
    m_textSlideLabel->hide();
    // The label covers the whole window, so without this filter a click on a text slide would
    // never reach onMouseButton.
    m_textSlideLabel->installEventFilter(this);
    connect(m_view, &ImageView::mouseButton, this, &PictureWindow::onMouseButton);
    placeOn(nullptr, false);
}

void PictureWindow::placeOn(QScreen *screen, bool fillScreen)
{
    ScreenPlacement::putOn(*this, screen);
    const QScreen *on = ScreenPlacement::screenOf(*this);
    const SlideArea area = SlideArea::on(on ? on->geometry() : QRect(), fillScreen);
    setFixedSize(area.window().size());
    m_view->setGeometry(area.view());
    m_textSlideLabel->setGeometry(rect());
    move(area.window().topLeft());
}

void PictureWindow::showTextSlide(const QString &slideName, const QString &showDir)
{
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
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PictureWindow::keyPressEvent(QKeyEvent *event)
{
    // Every key sets the view's change active first, including keys that are passed on to the base
    // class.
    m_view->setChangeActive(true);
    // The "p" check compares the typed text, so Shift+P, which types "P", is not caught. Backspace
    // and space are matched by key code instead.
    if (event->text() == QLatin1String("p"))
        emit printRequested();
    else if (event->key() == Qt::Key_Backspace)
        emit previousRequested();
    else if (event->key() == Qt::Key_Space)
        emit nextRequested();
    else
        return QWidget::keyPressEvent(event);
    event->accept();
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
    // When printing fails, the printer fills in error and it is shown as a warning; a successful
    // print shows nothing.
    if (!m_printer.print([this](QPainter *page) { m_view->printOn(page); }, &error))
        m_dialogs.message(this, error, QStringLiteral("Print"), DialogService::Icon::Warning);
}

void PictureWindow::onMouseButton(int button)
{
    // Any button number other than 1 or 2 is ignored.
    if (button == 1)
        emit toolbarToggleRequested();
    else if (button == 2)
        emit hideToolbarAndNextRequested();
}
