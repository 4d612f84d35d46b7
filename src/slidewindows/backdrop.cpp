#include "slidewindows/backdrop.h"

#include "slidewindows/textslide.h"
#include "slidewindows/windowlook.h"

#include "platform/twips.h"
#include "platform/windowsystem.h"

#include <QLabel>
#include <QScreen>

// Kept below every other window and never given the focus, so that the
// window system cannot raise it over the slides or the main window.
Backdrop::Backdrop(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
                          | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Form4"));
    setEnabled(false);
    WindowLook::setBackground(*this, Qt::black);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setScaledContents(true);
    m_picture->setGeometry(Twips::toPixels(330, 525, 9585, 7575));
    m_picture->hide();
}

void Backdrop::setPictureShown(bool shown)
{
    if (shown && m_picture->pixmap().isNull()) {
        // The fire texture of the text slides; a plain dark red where it
        // cannot be read.
        QPixmap picture(TextSlide::texturePath());
        if (picture.isNull()) {
            picture = QPixmap(m_picture->size());
            picture.fill(QColor(0x40, 0, 0));
        }
        m_picture->setPixmap(picture);
    }
    m_picture->setVisible(shown);
}

void Backdrop::setCovering(bool covering)
{
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnBottomHint, !covering);
    setWindowFlag(Qt::WindowStaysOnTopHint, covering);
    if (shown)
        show();
    covering ? raise() : lower();
    setPictureShown(covering);
}

void Backdrop::fillOn(QScreen *screen)
{
    m_screen = screen;
    if (screen)
        setScreen(screen);
}

void Backdrop::maximise()
{
    WindowSystem::cover(*this, m_screen, WindowSystem::Showing::Maximised);
}
