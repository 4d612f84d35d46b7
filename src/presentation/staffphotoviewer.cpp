/*
 * A frameless tool window that shows one staff photograph at its own size on black inside a fixed
 * grey frame, centred on its screen. A click on the photo emits clicked and closes the window,
 * which then deletes itself.
 */
#include "presentation/staffphotoviewer.h"

#include "controls/pictureloader.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

StaffPhotoViewer::StaffPhotoViewer(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_pictureBox(new QLabel(this))
{
    setObjectName(QStringLiteral("Staff1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(grey);
    // Sizes are given in twips and turned into pixels by the shared helper.
    setFixedSize(Twips::toPixels(9660, 7230));

    m_pictureBox->setObjectName(QStringLiteral("Picture1"));
    m_pictureBox->setGeometry(Twips::toPixels(0, 0, 9735, 7215));
    m_pictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pictureBox->setAutoFillBackground(true);
    QPalette black = m_pictureBox->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_pictureBox->setPalette(black);
    m_pictureBox->installEventFilter(this);

    if (QScreen *screen = this->screen()) {
        QRect placed(QPoint(), size());
        placed.moveCenter(screen->geometry().center());
        move(placed.topLeft());
    }
}

void StaffPhotoViewer::showPhoto(const QString &path)
{
    m_pictureBox->clear();
    m_pictureBox->show();
    // A photo that fails to load leaves the box cleared, so only the black background shows.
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
        // The press is consumed after closing; with WA_DeleteOnClose the widget is deleted later
        // by the event loop, so returning from here is still valid.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
