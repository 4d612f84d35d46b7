/*
 * A transparent child of its ImageView that follows the view's resizes through an event filter. It
 * paints the strokes read from a slide's ink file over the picture area that InkPainter works out
 * from the view's natural picture size.
 */
#include "editor/inkoverlay.h"

#include "pictures/imageview.h"
#include "show/inkfile.h"
#include "slidetools/inkpainter.h"

#include <QEvent>
#include <QPainter>

InkOverlay::InkOverlay(ImageView &view)
    : QWidget(&view)
    , m_view(view)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(view.rect());
    view.installEventFilter(this);
    hide();
}

void InkOverlay::showKeptFor(const QString &slidePath)
{
    m_strokes = slidePath.isEmpty() ? QList<InkStroke>() : InkFile::read(InkFile::pathFor(slidePath)).strokes;
    // With no strokes the overlay stays hidden, so nothing is painted over a slide without ink.
    setVisible(!m_strokes.isEmpty());
    if (isVisible()) {
        raise();
        update();
    }
}

bool InkOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(m_view.rect());
    return QWidget::eventFilter(watched, event);
}

void InkOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSize natural(m_view.pictureWidth(), m_view.pictureHeight());
    InkPainter::paint(painter, InkPainter::pictureArea(rect(), natural), m_strokes);
}
