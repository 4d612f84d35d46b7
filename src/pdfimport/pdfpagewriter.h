#pragma once

#include <QList>
#include <QPromise>
#include <QString>

class QImage;
class PdfPages;

// Renders pages of a PDF to picture files, on a worker thread. Each run
// loads a document of its own: a document is never shared between threads.
class PdfPageWriter
{
public:
    struct Job
    {
        QString pdfPath;
        QString password;
        // The folder the pictures are written to.
        QString folder;
        int pageCount = 0;
        // The pages (from 0) this run renders, in order.
        QList<int> pages;
    };

    enum class Problem { None, Unreadable, Unwritable };

    struct Outcome
    {
        int page = -1;
        Problem problem = Problem::None;
    };

    // Renders the job's pages one by one and reports each as a result; stops
    // after the first page that fails, and before the next page once the
    // run is cancelled.
    static void writePages(QPromise<Outcome> &promise, const Job &job);

private:
    // The page on a white background at the size it fills the slide with; a
    // null image when the page cannot be rendered.
    static QImage renderPage(PdfPages &document, int page);
    static Problem writePage(PdfPages &document, int page, const QString &path);
};
