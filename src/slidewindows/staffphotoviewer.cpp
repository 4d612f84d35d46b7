/*
 * A fixed-size, frameless tool window, centred on screen, holding one label that shows a loaded
 * photo as a pixmap at its natural size, anchored top-left. An event filter on the label turns a
 * mouse press into clicked followed by close. WA_DeleteOnClose makes that close destroy the
 * viewer.
 */
#include "slidewindows/staffphotoviewer.h"

#include "pictures/pictureloader.h"
#include "platform/twips.h"
#include "platform/screenplacement.h"
#include "slidewindows/staffphotoviewernames.h"
#include "slidewindows/windowlook.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

StaffPhotoViewer::StaffPhotoViewer(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_pictureBox(new QLabel(this))
{
    setObjectName(StaffPhotoViewerNames::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    WindowLook::setBackground(*this, QColor(0xE0, 0xE0, 0xE0));
    setFixedSize(Twips::toPixels(9660, 7230));

    m_pictureBox->setObjectName(StaffPhotoViewerNames::PictureBox);
    // The box is 9735 twips wide in a 9660-twip window, so it runs past the right edge and is
    // clipped there.
    m_pictureBox->setGeometry(Twips::toPixels(0, 0, 9735, 7215));
    m_pictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WindowLook::setBackground(*m_pictureBox, Qt::black);
    m_pictureBox->installEventFilter(this);

    ScreenPlacement::centre(*this);
}

void StaffPhotoViewer::showPhoto(const QString &path)
{
    // Cleared first, so a photo that fails to load leaves the box black instead of showing the
    // previous one.
    m_pictureBox->clear();
    m_pictureBox->show();
    const QImage photo = PictureLoader::load(path);
    if (!photo.isNull())
        m_pictureBox->setPixmap(QPixmap::fromImage(photo));
    show();
}

bool StaffPhotoViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pictureBox && event->type() == QEvent::MouseButtonPress) {
        emit clicked();
        close();
        // Returning true keeps the press from reaching the label; the close has already scheduled
        // the viewer for deletion.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
