/*
 * Runs one import in stages. start() picks the source, makes the staging folder and deals the
 * pages out to workers in its own pool. Each page's outcome comes back through that worker's
 * watcher. When the last worker finishes, conclude() judges the result, writes the show list and
 * renames the staging folder into place, and then the staging folder is released. The first
 * problem cancels every worker, and only its message is kept.
 */
#include "pdfimport/pdfimport.h"

#include "pdfimport/importfoldername.h"
#include "pdfimport/pagefilename.h"
#include "pdfimport/stagingfolder.h"
#include "pdfimport/wholefilewriter.h"
#include "show/showlist.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Another import may take the chosen name between choosing and renaming.
constexpr int RenameAttempts = 10;

} // namespace

const QString PdfImport::ShowListName = QStringLiteral("show.shw");

QString PdfImport::nameInMessages(const QString &pdfPath)
{
    return QStringLiteral("\"%1\"").arg(QFileInfo(pdfPath).fileName());
}

PdfImport::PdfImport(QObject *parent)
    : QObject(parent)
{
    // The pool is this import's own, so its workers never wait behind other work; startWorkers
    // never makes more workers than there are pages.
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
}

PdfImport::~PdfImport()
{
    stopWorkers();
}

void PdfImport::setSource(const QString &sourcePath)
{
    // Made absolute so that folder names and messages do not depend on the working directory.
    m_sourcePath = QFileInfo(sourcePath).absoluteFilePath();
}

bool PdfImport::start(const QString &pdfPath, const QString &password, int pageCount)
{
    m_pdfPath = QFileInfo(pdfPath).absoluteFilePath();
    // Without setSource() the show is named after the PDF itself and goes beside it.
    if (m_sourcePath.isEmpty())
        m_sourcePath = m_pdfPath;
    m_password = password;
    m_pageCount = pageCount;
    const QFileInfo source(m_sourcePath);
    m_staging = std::make_unique<StagingFolder>(source.absolutePath(), source.completeBaseName());
    if (!m_staging->isValid()) {
        m_error = QStringLiteral("No show can be made from %1: its folder cannot be written to.")
                      .arg(nameInMessages(m_sourcePath));
        m_staging.reset();
        return false;
    }
    startWorkers();
    return true;
}

// The pages are dealt out in turn, so that every worker always has the
// next pages of the document and the count rises steadily.
void PdfImport::startWorkers()
{
    // At least one worker, and no more than there are pages. For 10 pages on 4 threads, the
    // workers get pages 0,4,8 / 1,5,9 / 2,6 / 3,7.
    const int workers = qBound(1, m_pool.maxThreadCount(), m_pageCount);
    for (int worker = 0; worker < workers; ++worker) {
        PdfPageWriter::Job job{m_pdfPath, m_password, m_staging->path(), m_pageCount, {}};
        for (int page = worker; page < m_pageCount; page += workers)
            job.pages.append(page);
        auto watcher = std::make_unique<QFutureWatcher<PdfPageWriter::Outcome>>();
        QFutureWatcher<PdfPageWriter::Outcome> *watching = watcher.get();
        // The watcher lives on this object's thread, so outcomes and the counters they change are
        // handled there and need no lock.
        connect(watching, &QFutureWatcherBase::resultReadyAt, this,
                [this, watching](int index) { takeOutcome(watching->resultAt(index)); });
        connect(watching, &QFutureWatcherBase::finished, this, &PdfImport::workerFinished);
        watching->setFuture(QtConcurrent::run(&m_pool, &PdfPageWriter::writePages, job));
        m_watchers.push_back(std::move(watcher));
        // Counts the workers whose finished signal is still to come; workerFinished concludes when
        // it reaches zero.
        ++m_running;
    }
}

void PdfImport::cancel()
{
    // Once set, conclude reports Cancelled, whatever problems the workers had.
    m_cancelled = true;
    for (const auto &watcher : m_watchers)
        watcher->cancel();
}

void PdfImport::takeOutcome(const PdfPageWriter::Outcome &outcome)
{
    using Problem = PdfPageWriter::Problem;
    // The count is of pages written, in whatever order the workers finish them.
    if (outcome.problem == Problem::None) {
        ++m_written;
        emit progressed(m_written, m_pageCount);
        return;
    }
    // Only the first problem is reported; the ones that follow from workers still running are
    // dropped.
    if (!m_error.isEmpty())
        return;
    // Outcome pages count from 0; messages count from 1.
    const QString page = QString::number(outcome.page + 1);
    fail(outcome.problem == Problem::Unreadable
             ? QStringLiteral("Page %1 of %2 cannot be read. No show was made.").arg(page, nameInMessages(m_sourcePath))
             : QStringLiteral("Page %1 of %2 could not be written beside it (is the disk full?). No show was made.")
                   .arg(page, nameInMessages(m_sourcePath)));
}

void PdfImport::fail(const QString &message)
{
    m_error = message;
    // Unlike cancel(), this leaves m_cancelled false, so the import ends as Failed.
    for (const auto &watcher : m_watchers)
        watcher->cancel();
}

void PdfImport::workerFinished()
{
    if (--m_running > 0)
        return;
    const Result result = conclude();
    // Whatever did not take its place is removed now, not at destruction.
    m_staging.reset();
    emit finished(result);
}

PdfImport::Result PdfImport::conclude()
{
    if (m_cancelled)
        return Result::Cancelled;
    // Fewer pages written than asked, with no problem reported, still fails, so no show lists a
    // page that was never made.
    if (m_error.isEmpty() && m_written != m_pageCount)
        m_error = QStringLiteral("Not every page of %1 was made. No show was made.").arg(nameInMessages(m_sourcePath));
    if (!m_error.isEmpty())
        return Result::Failed;
    // Written into the staging folder first, so the folder is complete by the time it takes its
    // name.
    if (!writeShowList()) {
        m_error = QStringLiteral("The show list for %1 could not be written (is the disk full?). No show was made.")
                      .arg(nameInMessages(m_sourcePath));
        return Result::Failed;
    }
    if (!moveIntoPlace()) {
        m_error = QStringLiteral("The show for %1 could not be put in place beside it. No show was made.")
                      .arg(nameInMessages(m_sourcePath));
        return Result::Failed;
    }
    return Result::Imported;
}

bool PdfImport::writeShowList()
{
    QStringList names;
    for (int page = 0; page < m_pageCount; ++page)
        names.append(PageFileName::of(page, m_pageCount));
    return WholeFileWriter::write(QDir(m_staging->path()).filePath(ShowListName), EncodeShowList(names));
}

bool PdfImport::moveIntoPlace()
{
    // The free name is looked for anew on each attempt, because another import may have taken the
    // last one, for at most RenameAttempts tries.
    for (int attempt = 0; attempt < RenameAttempts; ++attempt) {
        const QString folder = ImportFolderName::freeFolderFor(m_sourcePath);
        if (m_staging->moveTo(folder)) {
            m_showFile = QDir(folder).filePath(ShowListName);
            return true;
        }
        // The move failed although the name is still free, so the cause is not a taken name and
        // trying again would not help.
        if (!QFileInfo::exists(folder))
            return false;
    }
    return false;
}

void PdfImport::stopWorkers()
{
    // Every worker is cancelled before any is waited on, so that they all stop together.
    for (const auto &watcher : m_watchers)
        watcher->cancel();
    for (const auto &watcher : m_watchers)
        watcher->waitForFinished();
}

QString PdfImport::showFile() const
{
    return m_showFile;
}

QString PdfImport::errorMessage() const
{
    return m_error;
}
