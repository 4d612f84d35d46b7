/*
 * Sends one slide picture to a high-resolution printer, or into a PDF file when an output name is
 * set, at the view's proportions and centred across the page. Each failure returns false with a
 * message in the caller's string.
 */
#include "presentation/slideprinter.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

bool SlidePrinter::print(const QImage &picture, const QSize &viewSize, QString *error) const
{
    // A PDF output needs no installed printer; only printing on paper checks for a default one.
    if (m_outputFileName.isEmpty() && QPrinterInfo::defaultPrinter().isNull()) {
        *error = QStringLiteral("No printer is installed, so the slide cannot be printed.");
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!m_outputFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_outputFileName);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        *error = QStringLiteral("The printer could not start the page.");
        return false;
    }
    // The view's proportions, as large as the page's width allows.
    const QRect page = painter.viewport();
    // Example: a 400x300 picture in an 800x800 view gives the shape 800x600, which is then scaled
    // to fit the page with its 4:3 kept.
    const QSize shape = picture.isNull() ? viewSize : picture.size().scaled(viewSize, Qt::KeepAspectRatio);
    QRect target(QPoint(), shape.scaled(page.size(), Qt::KeepAspectRatio));
    target.moveLeft(page.left() + (page.width() - target.width()) / 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture.isNull())
        painter.drawImage(target, picture);
    if (!painter.end()) {
        *error = QStringLiteral("The slide could not be sent to the printer.");
        return false;
    }
    return true;
}
