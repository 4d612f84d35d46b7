#include "editor/enlargedpreview.h"

#include "controls/imageview.h"
#include "platform/screenplacement.h"
#include "platform/twips.h"
#include "presentation/windowlook.h"

#include <QKeyEvent>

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
    m_view->resize(Twips::toPixels(4200, 3330));
    connect(m_view, &ImageView::mouseButton, this, &EnlargedPreview::onMouseButton);
    connect(m_view, &ImageView::transitionFinished, this, [this] { setFocus(); });
}

void EnlargedPreview::showPicture(const QImage &picture)
{
    // Without a frame the window's inner area is the whole window.
    resize(picture.size());
    m_view->setGeometry(QRect(QPoint(0, 0), picture.size()));
    m_view->hide();
    m_view->setFileName(QString());
    m_view->setPicture(picture);
    m_view->show();
    ScreenPlacement::centre(*this);
    show();
    raise();
    activateWindow();
    setFocus();
}

void EnlargedPreview::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space)
        return QWidget::keyPressEvent(event);
    event->accept();
    closePreview();
}

void EnlargedPreview::onMouseButton(int button)
{
    if (button == LeftButton)
        closePreview();
}

void EnlargedPreview::closePreview()
{
    emit closed();
    close();
}
