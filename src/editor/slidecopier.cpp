/*
 * Copies files one at a time on a QtConcurrent worker and reports each one on the UI thread.
 * enqueue starts a job only when none runs. startNext gives each job a fresh Shared block for byte
 * counts and the cancel flag, and starts the progress tick. The watcher's finished signal reaches
 * finish, which hands over the result and starts the next job. showProgress polls Shared on the
 * tick and passes a cancel from the progress window on to the worker. An empty queue reports the
 * renames and emits idle.
 */
#include "editor/slidecopier.h"

#include "editor/copyprogress.h"
#include "editor/filecomparison.h"
#include "platform/caseblindlookup.h"
#include "platform/dialogservice.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <QtConcurrent>

#include <utility>

namespace {

// The progress window is refreshed ten times a second from the counts the worker writes.
constexpr int kProgressTickMs = 100;

// "title.jpg" -> "title (2).jpg", "title (3).jpg" ... the first that no
// file of the show folder bears in any case.
QString freeName(const QString &showDir, const QString &name)
{
    const QFileInfo info(name);
    // For "clip.avi" the suffix is ".avi" and the base "clip", so the candidates run "clip
    // (2).avi", "clip (3).avi". A name without a suffix is numbered whole: "notes" becomes "notes
    // (2)".
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = suffix.isEmpty() ? name : name.chopped(suffix.size());
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        if (CaseBlindLookup::find(showDir, candidate).isEmpty())
            return candidate;
    }
}

} // namespace

SlideCopier::SlideCopier(DialogService &dialogs, CopyProgress &progress, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_progress(progress)
    , m_window(window)
    , m_copyFile(&FileCopy::replace)
{
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &SlideCopier::finish);
    m_progressTick.setInterval(kProgressTickMs);
    connect(&m_progressTick, &QTimer::timeout, this, &SlideCopier::showProgress);
}

// A copy still running is cancelled and waited for, so no thread outlives
// the editor; the steps after it no longer run.
SlideCopier::~SlideCopier()
{
    // m_shared is null when no copy runs. Once cancel is set, the progress callback built in
    // startNext returns false.
    if (m_shared)
        m_shared->cancel = true;
    m_watcher.waitForFinished();
}

void SlideCopier::copy(const QString &source, const QString &showDir, Then then)
{
    enqueue(Job{source, showDir, std::move(then), {}, {}});
}

void SlideCopier::copyTo(const QString &source, const QString &target, Done done)
{
    // An empty showDir and Then mark this kind of job; perform tells the two kinds apart by
    // whether target is empty.
    enqueue(Job{source, {}, {}, target, std::move(done)});
}

void SlideCopier::enqueue(Job job)
{
    m_waiting.enqueue(std::move(job));
    if (!isBusy())
        startNext();
}

void SlideCopier::hurry()
{
    // The flag lasts until the queue empties, so each later copy of the batch also shows its
    // progress at once.
    m_hurried = true;
    if (isBusy())
        m_progress.showNow();
}

// Runs on the copying thread, which alone writes into the show folder while
// copies are under way, so the name it finds free stays free.
SlideCopier::Outcome SlideCopier::copyIntoShow(const QString &source, const QString &showDir,
                                               const CopyFile &copyFile, const FileCopy::Progress &progress)
{
    const QString name = QFileInfo(source).fileName();
    const QString namesake = CaseBlindLookup::find(showDir, name);
    // A name not yet in the folder, or a source that is not a regular file, is copied under its
    // own name with no comparison.
    if (namesake.isEmpty() || !QFileInfo(source).isFile())
        return {copyFile(source, showDir + name, progress), name};
    using Comparison = FileComparison::Outcome;
    const Comparison comparison = FileCopy::isSameFile(source, showDir + namesake)
                                      ? Comparison::Same
                                      : FileComparison::compare(source, showDir + namesake, progress);
    if (comparison == Comparison::Cancelled)
        return {{FileCopy::Result::Outcome::Cancelled, {}}, name};
    // Same bytes: nothing is copied, and the slide takes the name as the folder spells it. A
    // source "Title.JPG" lists as "title.jpg".
    if (comparison == Comparison::Same)
        return {{FileCopy::Result::Outcome::SameFile, {}}, namesake};
    const QString free = freeName(showDir, name);
    // Marked renamed, so listCopied collects it for the single message told when the queue
    // empties.
    return {copyFile(source, showDir + free, progress), free, true};
}

SlideCopier::Outcome SlideCopier::perform(const Job &job, const CopyFile &copyFile, const FileCopy::Progress &progress)
{
    if (job.target.isEmpty())
        return copyIntoShow(job.source, job.showDir, copyFile, progress);
    return {copyFile(job.source, job.target, progress), QFileInfo(job.target).fileName()};
}

void SlideCopier::startNext()
{
    if (m_waiting.isEmpty()) {
        m_hurried = false;
        tellRenamed();
        emit idle();
        return;
    }
    m_running = std::make_unique<Job>(m_waiting.dequeue());
    m_shared = std::make_shared<Shared>();
    m_progress.begin(QFileInfo(m_running->source).fileName());
    if (m_hurried)
        m_progress.showNow();
    m_progressTick.start();
    // The worker gets copies of the job and of the copy function, and shares only Shared with the
    // UI thread.
    m_watcher.setFuture(QtConcurrent::run([job = *m_running, copyFile = m_copyFile, shared = m_shared] {
        return perform(job, copyFile, [shared](qint64 done, qint64 total) {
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
    m_updatingProgress = true;
    // While update runs, a finish signalled from inside it is deferred through m_finishWaits.
    m_progress.update(m_shared->done, m_shared->total);
    m_updatingProgress = false;
    if (std::exchange(m_finishWaits, false))
        finish();
}

void SlideCopier::finish()
{
    if (m_updatingProgress) {
        m_finishWaits = true;
        return;
    }
    m_progressTick.stop();
    // Either a cancel pressed since the last tick or one already passed to the worker counts.
    const bool cancelled = m_progress.wasCancelled() || m_shared->cancel;
    m_progress.end();
    const Outcome outcome = m_watcher.result();
    const std::unique_ptr<Job> job = std::move(m_running);
    m_shared.reset();
    // Both a cancel and a Cancelled outcome, such as a cancelled comparison, drop every waiting
    // job.
    if (cancelled || outcome.result.outcome == FileCopy::Result::Outcome::Cancelled) {
        // A copy that ended before the cancel was seen is in the show
        // folder, unlisted; the next tidy moves it into "Back".
        m_waiting.clear();
        // On the emptied queue, startNext still tells the renames and emits idle.
        startNext();
        return;
    }
    // A copyTo job hands the raw result to its Done; a copy into the show goes through listCopied.
    if (job->done)
        job->done(outcome.result);
    else
        listCopied(*job, outcome);
    startNext();
}

void SlideCopier::listCopied(const Job &job, const Outcome &outcome)
{
    // The failure is told, and the step below still runs, so the slide is listed all the same.
    if (!outcome.result.ok())
        tellFailure(job, outcome);
    if (outcome.renamed)
        m_renamed << QStringLiteral("\"%1\" as \"%2\"").arg(QFileInfo(job.source).fileName(), outcome.name);
    if (job.then)
        job.then(outcome.name);
}

void SlideCopier::tellFailure(const Job &job, const Outcome &outcome)
{
    m_dialogs.message(m_window,
                      QStringLiteral("\"%1\" could not be copied into the show folder as \"%2\".\n%3\n"
                                     "The slide is added to the list all the same.")
                          .arg(QDir::toNativeSeparators(job.source),
                               QDir::toNativeSeparators(job.showDir + outcome.name), outcome.result.error),
                      QStringLiteral("Copy Slide"), DialogService::Icon::Warning);
}

void SlideCopier::tellRenamed()
{
    if (m_renamed.isEmpty())
        return;
    // One line per file, such as "clip.avi" as "clip (2).avi".
    const QString list = m_renamed.join(QLatin1Char('\n'));
    m_renamed.clear();
    m_dialogs.message(m_window,
                      QStringLiteral("The show folder already holds a different file of the same name, so "
                                     "these were copied in under new names and the slides use them:\n%1")
                          .arg(list),
                      QStringLiteral("Copy Slide"), DialogService::Icon::Information);
}
