#include "slidewindows/picturewindow.h"

#include "pictures/imageview.h"
#include "platform/dialogservice.h"
#include "platform/screenplacement.h"
#include "platform/twips.h"
#include "slidetools/inklayer.h"
#include "slidetools/inkpainter.h"
#include "slidewindows/picturewindownames.h"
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
    if (m_inkLayer)
        m_inkLayer->setGeometry(area.view());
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
    m_view->setChangeActive(true);
    if (SlideKeyMap::command(event->key(), event->text()) == SlideCommand::None)
        return QWidget::keyPressEvent(event);
    event->accept();
    emit keyTyped(event->key(), event->text());
}

void PictureWindow::showInk(SlideInk &ink, std::function<int()> slide)
{
    m_ink = &ink;
    m_inkSlide = std::move(slide);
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
    const QRectF whole(QPointF(), m_view->size());
    if (m_textSlideLabel->isVisible())
        return whole;
    return InkPainter::pictureArea(whole, QSize(m_view->pictureWidth(), m_view->pictureHeight()));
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
    if (!m_printer.print(drawPage, &error))
        m_dialogs.message(this, error, QStringLiteral("Print"), DialogService::Icon::Warning);
}

void PictureWindow::onMouseButton(int button)
{
    if (button == 1)
        emit toolbarToggleRequested();
    else if (button == 2)
        emit hideToolbarAndNextRequested();
}
