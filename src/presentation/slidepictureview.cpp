#include "presentation/slidepictureview.h"

#include "controls/pictureloader.h"

#include "presentation/windowlook.h"

#include <QMouseEvent>
#include <QPainter>

SlidePictureView::SlidePictureView(QWidget *parent)
    : QWidget(parent)
    , m_decoder(&PictureLoader::loadToFit)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SlidePictureView::setDecoder(Decoder decoder)
{
    m_decoder = std::move(decoder);
}

void SlidePictureView::setFileName(const QString &path)
{
    m_fileName = path;
    m_picture = path.isEmpty() ? QImage() : m_decoder(path, size());
    update();
    if (!path.isEmpty())
        emit transitionFinished();
}

void SlidePictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.isNull())
        return;
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}

void SlidePictureView::mousePressEvent(QMouseEvent *event)
{
    if (const int button = WindowLook::buttonNumber(*event))
        emit mouseButton(button);
}
