#pragma once

#include "pdfimport/pdfpagewriter.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <memory>
#include <vector>

class StagingFolder;

// Makes a show folder from a PDF that is known to open: one picture per
// page, rendered on worker threads into a hidden folder beside the PDF,
// and a show list naming them in page order. Only when every page is
// written does the folder take its name, the first free one of
// ImportFolderName; a cancel or a failure removes it with all it holds.
class PdfImport : public QObject
{
    Q_OBJECT

public:
    enum class Result { Imported, Cancelled, Failed };

    // The name of the show list file in the folder made.
    static const QString ShowListName;

    // How messages name the PDF: its file name in quotes.
    static QString nameInMessages(const QString &pdfPath);

    explicit PdfImport(QObject *parent = nullptr);
    // Cancels a running import and waits for its workers.
    ~PdfImport() override;

    // Starts rendering the pageCount pages of the PDF. False, with a
    // message, when no folder can be made beside the PDF.
    bool start(const QString &pdfPath, const QString &password, int pageCount);
    // The file the lecturer imports when the PDF was made from it: the show
    // folder goes beside it and takes its name, and messages name it. By
    // default the PDF itself. Set before start().
    void setSource(const QString &sourcePath);
    // Stops at the next page; the import then finishes as cancelled.
    void cancel();

    // The show list file of the folder made, once imported.
    QString showFile() const;
    // A sentence for the lecturer when the import failed.
    QString errorMessage() const;

signals:
    void progressed(int pagesWritten, int pageCount);
    void finished(PdfImport::Result result);

private:
    void startWorkers();
    void takeOutcome(const PdfPageWriter::Outcome &outcome);
    void workerFinished();
    Result conclude();
    bool writeShowList();
    bool moveIntoPlace();
    void fail(const QString &message);
    void stopWorkers();

    QString m_pdfPath;
    QString m_sourcePath;
    QString m_password;
    int m_pageCount = 0;
    int m_written = 0;
    int m_running = 0;
    bool m_cancelled = false;
    QString m_showFile;
    QString m_error;
    std::unique_ptr<StagingFolder> m_staging;
    QThreadPool m_pool;
    std::vector<std::unique_ptr<QFutureWatcher<PdfPageWriter::Outcome>>> m_watchers;
};
