/*
 * A frameless window that deletes itself on close, holding one ImageView child sized to the
 * picture. showPicture() sizes the window and the view, sets the picture while the view is hidden,
 * then centres, raises and focuses the window. Keys and a left click reported by the view all
 * route through close(), and closeEvent raises closed() only once.
 */
#include "editor/enlargedpreview.h"

#include "pictures/imageview.h"
#include "platform/screenplacement.h"
#include "platform/twips.h"
#include "slidewindows/windowlook.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

namespace {

constexpr int LeftButton = 1;

} // namespace

EnlargedPreview::EnlargedPreview(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_view(new ImageView(this))
{
    setObjectName(QLatin1String(WindowName));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    WindowLook::setBackground(*this, Qt::black);
    m_view->setObjectName(QLatin1String(ViewName));
    // This size holds only until showPicture() gives the view the picture's size.
    m_view->resize(Twips::toPixels(4200, 3330));
    connect(m_view, &ImageView::mouseButton, this, &EnlargedPreview::onMouseButton);
    // Focus comes back to the window once the view's transition ends, so Space and Escape reach
    // keyPressEvent.
    connect(m_view, &ImageView::transitionFinished, this, [this] { setFocus(); });
}

// A picture larger than the screen is shown whole, scaled down to fit it.
void EnlargedPreview::showPicture(const QImage &picture)
{
    // Without a screen the size stays empty and the picture is never scaled.
    const QSize screenSize = screen() ? screen()->availableSize() : QSize();
    const bool tooLarge = !screenSize.isEmpty()
                          && (picture.width() > screenSize.width() || picture.height() > screenSize.height());
    // For example, a 3000x1000 picture on a 1920x1080 area becomes 1920x640.
    const QSize size = tooLarge ? picture.size().scaled(screenSize, Qt::KeepAspectRatio) : picture.size();
    // Without a frame the window's inner area is the whole window.
    resize(size);
    m_view->setGeometry(QRect(QPoint(0, 0), size));
    m_view->hide();
    m_view->setFileName(QString());
    m_view->setPicture(tooLarge ? picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation) : picture);
    m_view->show();
    ScreenPlacement::centre(*this);
    show();
    raise();
    activateWindow();
    setFocus();
}

void EnlargedPreview::keyPressEvent(QKeyEvent *event)
{
    // Any other key goes to the base handler, so it propagates as usual.
    if (event->key() != Qt::Key_Space && event->key() != Qt::Key_Escape)
        return QWidget::keyPressEvent(event);
    event->accept();
    close();
}

// However it closes, the window manager's close included, the editor
// comes back.
void EnlargedPreview::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        // The flag keeps closed() to one emission, even if a close is asked for again before the
        // window is deleted.
        m_closed = true;
        emit closed();
    }
    QWidget::closeEvent(event);
}

void EnlargedPreview::onMouseButton(int button)
{
    if (button == LeftButton)
        close();
}
