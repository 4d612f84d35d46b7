#include "controls/decodeservice.h"

#include "controls/pictureloader.h"

#include <QFileInfo>
#include <QtConcurrent/qtconcurrenttask.h>

#include <algorithm>
#include <utility>

DecodeService::FileStamp DecodeService::FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    return {info.lastModified(), info.exists() ? info.size() : -1};
}

DecodeService::DecodeService(QObject *parent)
    : QObject(parent)
    , m_cache(kDefaultCacheBytes)
{
    m_pool.setMaxThreadCount(kWorkers);
}

DecodeService::~DecodeService()
{
    // Decodes that have not started are skipped; the running ones finish
    // before the watchers they report to go.
    for (const std::unique_ptr<Job> &job : m_jobs) {
        job->watcher->disconnect(this);
        int queued = Queued;
        job->phase->compare_exchange_strong(queued, Abandoned);
    }
    for (const std::unique_ptr<Job> &job : m_jobs)
        job->watcher->waitForFinished();
    m_pool.waitForDone();
}

quint64 DecodeService::request(const DecodeKey &key, Urgency urgency)
{
    const quint64 ticket = ++m_lastTicket;
    m_tickets.insert(ticket, key);
    if (const QImage *image = cached(key)) {
        m_served.insert(ticket, *image);
        QMetaObject::invokeMethod(this, [this, ticket] { deliverServed(ticket); }, Qt::QueuedConnection);
        return ticket;
    }
    Job *job = runningJob(key);
    if (!job)
        job = &startJob(key, urgency);
    else if (urgency == Urgency::Shown && job->urgency == Urgency::Ahead)
        job = &hurry(*job);
    job->tickets << ticket;
    return ticket;
}

void DecodeService::drop(quint64 ticket)
{
    if (m_served.remove(ticket)) {
        m_tickets.remove(ticket);
        return;
    }
    const auto found = m_tickets.constFind(ticket);
    if (found == m_tickets.constEnd())
        return;
    Job *job = runningJob(*found);
    m_tickets.erase(found);
    if (!job)
        return;
    job->tickets.removeOne(ticket);
    // A decode nobody waits for any more is skipped unless it already runs;
    // its watcher stays until the worker has let go of it.
    if (job->tickets.isEmpty()) {
        int queued = Queued;
        job->phase->compare_exchange_strong(queued, Abandoned);
    }
}

QImage DecodeService::wait(quint64 ticket)
{
    if (m_served.contains(ticket)) {
        m_tickets.remove(ticket);
        return m_served.take(ticket);
    }
    const auto found = m_tickets.constFind(ticket);
    if (found == m_tickets.constEnd())
        return {};
    Job *job = runningJob(*found);
    m_tickets.erase(found);
    if (!job)
        return {};
    job->tickets.removeOne(ticket);
    job->watcher->waitForFinished();
    const QImage image = job->watcher->result().image;
    finishJob(job);
    return image;
}

DecodeService::State DecodeService::state(const DecodeKey &key)
{
    if (cached(key))
        return State::Cached;
    return runningJob(key) ? State::Decoding : State::Absent;
}

DecodeService::Outcome DecodeService::decodeOnWorker(const DecodeKey &key,
                                                      const std::shared_ptr<std::atomic<int>> &phase)
{
    int queued = Queued;
    if (!phase->compare_exchange_strong(queued, Started))
        return {true, {}, {}};
    // The stamp is taken first, so a file changed while it is read never
    // passes for the decoded one.
    const FileStamp stamp = FileStamp::of(key.path);
    return {false, PictureLoader::loadToFit(key.path, key.size, key.kind == DecodeKind::Targa), stamp};
}

// The cached picture when the file is still the one decoded.
const QImage *DecodeService::cached(const DecodeKey &key)
{
    const Cached *entry = m_cache.object(key);
    if (!entry)
        return nullptr;
    if (entry->stamp == FileStamp::of(key.path))
        return &entry->image;
    m_cache.remove(key);
    return nullptr;
}

DecodeService::Job *DecodeService::runningJob(const DecodeKey &key) const
{
    for (const std::unique_ptr<Job> &job : m_jobs) {
        if (job->key == key && job->phase->load() != Abandoned)
            return job.get();
    }
    return nullptr;
}

DecodeService::Job &DecodeService::startJob(const DecodeKey &key, Urgency urgency)
{
    auto job = std::make_unique<Job>();
    job->key = key;
    job->urgency = urgency;
    job->phase = std::make_shared<std::atomic<int>>(Queued);
    job->watcher = new QFutureWatcher<Outcome>(this);
    Job *started = job.get();
    connect(job->watcher, &QFutureWatcherBase::finished, this, [this, started] { finishJob(started); });
    // The pool runs the higher priority first, and the same priority in the
    // order asked.
    const int priority = urgency == Urgency::Shown ? 1 : 0;
    job->watcher->setFuture(QtConcurrent::task(&DecodeService::decodeOnWorker)
                                .withArguments(key, job->phase)
                                .onThreadPool(m_pool)
                                .withPriority(priority)
                                .spawn());
    m_jobs.push_back(std::move(job));
    return *started;
}

// A decode readied ahead that is now to be shown: while still queued it is
// skipped, and a shown one takes its tickets. One already running just goes
// on.
DecodeService::Job &DecodeService::hurry(Job &job)
{
    int queued = Queued;
    if (!job.phase->compare_exchange_strong(queued, Abandoned))
        return job;
    Job &hurried = startJob(job.key, Urgency::Shown);
    hurried.tickets = std::exchange(job.tickets, {});
    return hurried;
}

std::unique_ptr<DecodeService::Job> DecodeService::takeJob(const Job *job)
{
    const auto found = std::find_if(m_jobs.begin(), m_jobs.end(),
                                    [job](const std::unique_ptr<Job> &held) { return held.get() == job; });
    if (found == m_jobs.end())
        return nullptr;
    std::unique_ptr<Job> taken = std::move(*found);
    m_jobs.erase(found);
    return taken;
}

// Caches the picture and hands it to every ticket still waiting for it.
// The job leaves the list before anyone hears of it, as they may ask again.
void DecodeService::finishJob(Job *job)
{
    const std::unique_ptr<Job> done = takeJob(job);
    if (!done)
        return;
    done->watcher->disconnect(this);
    done->watcher->deleteLater();
    const Outcome outcome = done->watcher->result();
    if (outcome.skipped)
        return;
    if (!outcome.image.isNull())
        m_cache.insert(done->key, new Cached{outcome.image, outcome.stamp}, outcome.image.sizeInBytes());
    for (const quint64 ticket : std::as_const(done->tickets)) {
        if (m_tickets.remove(ticket))
            emit decoded(ticket, done->key, outcome.image);
    }
}

void DecodeService::deliverServed(quint64 ticket)
{
    if (!m_served.contains(ticket))
        return;
    const QImage image = m_served.take(ticket);
    emit decoded(ticket, m_tickets.take(ticket), image);
}
