#include "pictures/decodeservice.h"

#include "pictures/pictureloader.h"

#include <QFileInfo>
#include <QtConcurrent/qtconcurrenttask.h>

#include <algorithm>
#include <utility>

DecodeService::FileStamp DecodeService::FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    return {info.lastModified(), info.exists() ? info.size() : -1};
}

DecodeService::DecodeService(int shownWorkers, Decode decode, QObject *parent)
    : QObject(parent)
    , m_decode(decode ? std::move(decode)
                      : [](const DecodeKey &key) {
                            return PictureLoader::loadToFit(key.path, key.size, key.kind == DecodeKind::Targa);
                        })
    , m_cache(kDefaultCacheBytes)
{
    m_shownPool.setMaxThreadCount(std::max(1, shownWorkers));
    m_aheadPool.setMaxThreadCount(kWorkers);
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
    for (const std::unique_ptr<Job> &job : m_jobs) {
        if (job->spawned)
            job->watcher->waitForFinished();
    }
    m_shownPool.waitForDone();
    m_aheadPool.waitForDone();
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
    if (!job->tickets.isEmpty())
        return;
    // A decode nobody waits for any more is skipped unless it already runs;
    // its watcher stays until the worker has let go of it. One held back
    // never reaches a worker at all.
    int queued = Queued;
    if (!job->phase->compare_exchange_strong(queued, Abandoned))
        return;
    if (!job->spawned)
        discard(*job);
    releaseHeldJobs();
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
    // A decode held back is waited for now: it goes to a worker at once.
    if (!job->spawned)
        job = &hurry(*job);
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

DecodeService::Outcome DecodeService::decodeOnWorker(const Decode &decode, const DecodeKey &key,
                                                      const std::shared_ptr<std::atomic<int>> &phase)
{
    int queued = Queued;
    if (!phase->compare_exchange_strong(queued, Started))
        return {true, {}, {}};
    // The stamp is taken first, so a file changed while it is read never
    // passes for the decoded one.
    const FileStamp stamp = FileStamp::of(key.path);
    return {false, decode(key), stamp};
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
    m_jobs.push_back(std::move(job));
    if (urgency == Urgency::Shown || !shownInFlight())
        spawn(*started);
    return *started;
}

void DecodeService::spawn(Job &job)
{
    job.spawned = true;
    QThreadPool &pool = job.urgency == Urgency::Shown ? m_shownPool : m_aheadPool;
    job.watcher->setFuture(QtConcurrent::task(&DecodeService::decodeOnWorker)
                               .withArguments(m_decode, job.key, job.phase)
                               .onThreadPool(pool)
                               .spawn());
}

// A shown decode that is queued or running; one skipped before it started
// no longer counts.
bool DecodeService::shownInFlight() const
{
    return std::any_of(m_jobs.cbegin(), m_jobs.cend(), [](const std::unique_ptr<Job> &job) {
        return job->urgency == Urgency::Shown && job->phase->load() != Abandoned;
    });
}

// The decodes readied ahead go to their workers, in the order asked, once
// no shown decode is left to take the cores from.
void DecodeService::releaseHeldJobs()
{
    if (shownInFlight())
        return;
    for (const std::unique_ptr<Job> &job : m_jobs) {
        if (!job->spawned)
            spawn(*job);
    }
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
    if (!job.spawned)
        discard(job);
    return hurried;
}

// A job that never reached a worker leaves at once.
void DecodeService::discard(Job &job)
{
    const std::unique_ptr<Job> held = takeJob(&job);
    if (held)
        held->watcher->deleteLater();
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
    if (!outcome.skipped)
        deliver(*done, outcome);
    releaseHeldJobs();
}

void DecodeService::deliver(const Job &job, const Outcome &outcome)
{
    if (!outcome.image.isNull())
        m_cache.insert(job.key, new Cached{outcome.image, outcome.stamp}, outcome.image.sizeInBytes());
    for (const quint64 ticket : std::as_const(job.tickets)) {
        if (m_tickets.remove(ticket))
            emit decoded(ticket, job.key, outcome.image);
    }
}

void DecodeService::deliverServed(quint64 ticket)
{
    if (!m_served.contains(ticket))
        return;
    const QImage image = m_served.take(ticket);
    emit decoded(ticket, m_tickets.take(ticket), image);
}
