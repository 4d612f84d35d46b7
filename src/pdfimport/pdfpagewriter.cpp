#include "pdfimport/pdfpagewriter.h"

#include "pdfimport/pagefilename.h"
#include "pdfimport/pdfpages.h"
#include "pdfimport/slidepagesize.h"
#include "pdfimport/wholefilewriter.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

namespace {

// PNG stays lossless whatever its quality; the quality picks how hard the
// pages are packed. The fastest packing writes a page in less than half
// the time of the default one, for files about a third larger.
constexpr int FastPngQuality = 80;

} // namespace

void PdfPageWriter::writePages(QPromise<Outcome> &promise, const Job &job)
{
    const std::unique_ptr<PdfPages> document = PdfPages::create();
    const bool loaded = document && document->load(job.pdfPath, job.password) == PdfPages::Error::None;
    const QDir folder(job.folder);
    for (int page : job.pages) {
        if (promise.isCanceled())
            return;
        const Problem problem = loaded
                                    ? writePage(*document, page, folder.filePath(PageFileName::of(page, job.pageCount)))
                                    : Problem::Unreadable;
        promise.addResult(Outcome{page, problem});
        if (problem != Problem::None)
            return;
    }
}

QImage PdfPageWriter::renderPage(PdfPages &document, int page)
{
    const QSize size = SlidePageSize::forPage(document.pagePointSize(page));
    if (size.isEmpty())
        return {};
    const QImage rendered = document.render(page, size);
    if (rendered.isNull())
        return {};
    // The page is rendered onto transparency; a slide shows it on paper.
    QImage onWhite(size, QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, rendered);
    return onWhite;
}

PdfPageWriter::Problem PdfPageWriter::writePage(PdfPages &document, int page, const QString &path)
{
    const QImage picture = renderPage(document, page);
    if (picture.isNull())
        return Problem::Unreadable;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(FastPngQuality);
    if (!writer.write(picture))
        return Problem::Unwritable;
    return WholeFileWriter::write(path, png) ? Problem::None : Problem::Unwritable;
}
