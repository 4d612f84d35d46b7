/*
 * Paints one picture, decoded from a file, fitted into the widget through the shared window look,
 * and turns mouse presses into numbered button signals. Decoding goes through a replaceable
 * function, the file loader by default.
 */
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
    // The picture is decoded for the widget's size at this moment; a later resize does not decode
    // it again.
    m_picture = path.isEmpty() ? QImage() : m_decoder(path, size());
    update();
    if (!path.isEmpty())
        emit transitionFinished();
}

void SlidePictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    WindowLook::drawFitted(painter, rect(), m_picture);
}

void SlidePictureView::mousePressEvent(QMouseEvent *event)
{
    if (const int button = WindowLook::buttonNumber(*event))
        emit mouseButton(button);
}
