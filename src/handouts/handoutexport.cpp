/*
 * Writes handouts to a PDF on a QtConcurrent worker and reports back through a QFutureWatcher,
 * whose signals arrive on this object's thread. start copies the slides, layout, title and path
 * into the task together with a fresh shared cancel flag. The worker's writeFile reports each
 * slide placed as promise progress and checks the flag each time. A finished task with no result
 * counts as a failure with an empty problem, and destruction cancels any export and waits for it.
 */
#include "handouts/handoutexport.h"

#include "handouts/handoutwriter.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

HandoutExport::HandoutExport(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<Result>::progressValueChanged, this,
            [this](int placed) { emit progressed(placed, m_watcher.progressMaximum()); });
    connect(&m_watcher, &QFutureWatcher<Result>::finished, this, [this] {
        const QFuture<Result> future = m_watcher.future();
        const Result result = future.resultCount() > 0 ? future.result() : Result{Outcome::Failed, QString()};
        m_problem = result.problem;
        emit finished(result.outcome);
    });
}

HandoutExport::~HandoutExport()
{
    cancel();
    // Waiting ensures no export keeps running after the object is gone.
    m_watcher.waitForFinished();
}

bool HandoutExport::start(const QList<HandoutSlide> &slides, const HandoutLayout &layout, const QString &title,
                          const QString &path)
{
    // A second export while one runs, or an empty list, is refused.
    if (isRunning() || slides.isEmpty())
        return false;
    m_problem.clear();
    // Each export gets its own flag, and the task holds its own pointer to it, so that flag stays
    // alive after m_cancelled is replaced.
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    const std::shared_ptr<std::atomic<bool>> cancelled = m_cancelled;
    m_watcher.setFuture(QtConcurrent::run([slides, layout, title, path, cancelled](QPromise<Result> &promise) {
        promise.setProgressRange(0, int(slides.size()));
        promise.addResult(writeFile(slides, layout, title, path, *cancelled,
                                    [&promise](int placed) { promise.setProgressValue(placed); }));
    }));
    return true;
}

void HandoutExport::cancel()
{
    if (m_cancelled)
        *m_cancelled = true;
}

HandoutExport::Result HandoutExport::writeFile(const QList<HandoutSlide> &slides, const HandoutLayout &layout,
                                               const QString &title, const QString &path,
                                               const std::atomic<bool> &cancelled,
                                               const std::function<void(int)> &placed)
{
    // QSaveFile replaces the target only on commit, so a cancelled or failed export leaves any
    // earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {Outcome::Failed, file.errorString()};
    bool completed = false;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Voskhorn"));
        completed = HandoutWriter(layout, title).write(pdf, slides, [&](int count) {
            placed(count);
            // Returning false stops the writer, which then reports that it did not complete.
            return !cancelled;
        });
    }
    if (!completed) {
        // Discards the partial output instead of committing it.
        file.cancelWriting();
        return {Outcome::Cancelled, QString()};
    }
    if (!file.commit())
        return {Outcome::Failed, file.errorString()};
    return {Outcome::Written, QString()};
}
