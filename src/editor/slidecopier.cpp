#include "editor/slidecopier.h"

#include "editor/copyprogress.h"
#include "platform/dialogservice.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <QtConcurrent>

namespace {
constexpr int kProgressTickMs = 100;
}

SlideCopier::SlideCopier(DialogService &dialogs, CopyProgress &progress, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_progress(progress)
    , m_window(window)
{
    connect(&m_watcher, &QFutureWatcher<FileCopy::Result>::finished, this, &SlideCopier::finish);
    m_progressTick.setInterval(kProgressTickMs);
    connect(&m_progressTick, &QTimer::timeout, this, &SlideCopier::showProgress);
}

// A copy still running is cancelled and waited for, so no thread outlives
// the editor; the steps after it no longer run.
SlideCopier::~SlideCopier()
{
    if (m_shared)
        m_shared->cancel = true;
    m_watcher.waitForFinished();
}

void SlideCopier::copy(const QString &source, const QString &target, Then then)
{
    m_waiting.enqueue(Job{source, target, std::move(then)});
    if (!isBusy())
        startNext();
}

void SlideCopier::startNext()
{
    if (m_waiting.isEmpty()) {
        emit idle();
        return;
    }
    m_running = std::make_unique<Job>(m_waiting.dequeue());
    m_shared = std::make_shared<Shared>();
    m_progress.begin(QFileInfo(m_running->source).fileName());
    m_progressTick.start();
    m_watcher.setFuture(QtConcurrent::run(
        [source = m_running->source, target = m_running->target, shared = m_shared] {
            return FileCopy::replace(source, target, [shared](qint64 done, qint64 total) {
                shared->done = done;
                shared->total = total;
                return !shared->cancel;
            });
        }));
}

void SlideCopier::showProgress()
{
    if (m_progress.wasCancelled())
        m_shared->cancel = true;
    m_progress.update(m_shared->done, m_shared->total);
}

void SlideCopier::finish()
{
    m_progressTick.stop();
    m_progress.end();
    const FileCopy::Result result = m_watcher.result();
    const std::unique_ptr<Job> job = std::move(m_running);
    m_shared.reset();
    if (!result.ok())
        tellFailure(*job, result);
    if (job->then)
        job->then();
    startNext();
}

void SlideCopier::tellFailure(const Job &job, const FileCopy::Result &result)
{
    const QString why = result.outcome == FileCopy::Result::Outcome::Cancelled
        ? QStringLiteral("The copy was cancelled.")
        : result.error;
    m_dialogs.message(m_window,
                      QStringLiteral("\"%1\" could not be copied into the show folder as \"%2\".\n%3\n"
                                     "The slide is added to the list all the same.")
                          .arg(QDir::toNativeSeparators(job.source), QDir::toNativeSeparators(job.target), why),
                      QStringLiteral("Copy Slide"), DialogService::Icon::Warning);
}
