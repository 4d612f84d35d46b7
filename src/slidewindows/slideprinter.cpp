/*
 * Prints one page through a high-resolution QPrinter: into a PDF file when a name is set,
 * otherwise on the default printer. Each failure is reported through error.
 */
#include "slidewindows/slideprinter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

bool SlidePrinter::print(const std::function<void(QPainter *)> &drawPage, QString *error) const
{
    // Only the printer path needs an installed default printer. error is written on every failure,
    // so it must not be null.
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
    drawPage(&painter);
    // Ending the painter finishes the page and the job, so this can fail even after drawing
    // started.
    if (!painter.end()) {
        *error = QStringLiteral("The slide could not be sent to the printer.");
        return false;
    }
    return true;
}
