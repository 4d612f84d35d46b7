#pragma once

#include "pictures/decodekey.h"

#include <QCache>
#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// Decodes pictures at the size they are shown, on worker threads of its
// own, for every view that shows pictures and everything that decodes ahead
// for one.
//
// Each request gets a ticket. Pictures views wait to show are decoded side
// by side, as many at once as the service was made for: a strip of views
// that all wait shows all its pictures after the same share of the cores
// instead of some of them a whole decode later. Decodes readied ahead of
// need go two at a time and wait until no shown decode is queued or
// running, so they never take the cores from one; a queued decode asked for
// again to be shown moves up to the shown ones. Its picture comes back
// through decoded(), on the UI thread and never inside request(), once per
// ticket; a ticket that was dropped or waited for never comes back.
// Requests for the same key share one decode. A decode nobody wants any
// longer is skipped when it has not started; one already running finishes
// and goes into the cache.
//
// Finished decodes are kept in a cache bounded by bytes rather than by
// count: a full-screen slide weighs a hundred thumbnails, and bytes are what
// the bound is there to protect. The least recently used go first. A file
// changed on disk since its decode is decoded anew.
class DecodeService : public QObject
{
    Q_OBJECT

public:
    enum class State { Absent, Decoding, Cached };
    // How soon the picture is wanted: a view waits to show it, or it is
    // readied ahead of need.
    enum class Urgency { Shown, Ahead };

    // The shown slide, its neighbours and a few behind at full HD, or a
    // strip of thumbnails many times over.
    static constexpr qint64 kDefaultCacheBytes = 64 * 1024 * 1024;
    // Decodes readied ahead that run at once: one for each core of the
    // machines the program is made for.
    static constexpr int kWorkers = 2;
    // Reads the picture of the key; runs on the worker threads.
    using Decode = std::function<QImage(const DecodeKey &key)>;

    // shownWorkers: how many shown decodes run side by side, typically the
    // number of views that wait at once. decode: how pictures are read,
    // PictureLoader by default.
    explicit DecodeService(int shownWorkers = kWorkers, Decode decode = {}, QObject *parent = nullptr);
    // Waits for the decodes still running; none of them is reported.
    ~DecodeService() override;

    // Asks for the picture; the ticket identifies it in decoded().
    quint64 request(const DecodeKey &key, Urgency urgency = Urgency::Shown);
    // The picture is no longer wanted: decoded() never comes for the ticket.
    void drop(quint64 ticket);
    // The picture of a ticket still to come back, waiting for its decode;
    // decoded() then does not come for it. A null image for any other ticket.
    QImage wait(quint64 ticket);

    State state(const DecodeKey &key);

    qint64 cacheLimit() const { return m_cache.maxCost(); }
    // Trims the cache at once when it holds more.
    void setCacheLimit(qint64 bytes) { m_cache.setMaxCost(bytes); }
    qint64 cachedBytes() const { return m_cache.totalCost(); }

signals:
    // A null image stands for a file no loader reads.
    void decoded(quint64 ticket, const DecodeKey &key, const QImage &image);

private:
    // When and how large the file was as it was read, to tell a changed file.
    struct FileStamp
    {
        QDateTime modified;
        qint64 size = -1;
        static FileStamp of(const QString &path);
        bool operator==(const FileStamp &other) const = default;
    };
    struct Cached
    {
        QImage image;
        FileStamp stamp;
    };
    struct Outcome
    {
        bool skipped = false;
        QImage image;
        FileStamp stamp;
    };
    enum Phase { Queued, Started, Abandoned };
    struct Job
    {
        DecodeKey key;
        Urgency urgency = Urgency::Shown;
        std::shared_ptr<std::atomic<int>> phase;
        QFutureWatcher<Outcome> *watcher = nullptr;
        QList<quint64> tickets;
        // Handed to a pool; a decode readied ahead is held back while
        // shown ones are in flight.
        bool spawned = false;
    };

    static Outcome decodeOnWorker(const Decode &decode, const DecodeKey &key,
                                  const std::shared_ptr<std::atomic<int>> &phase);
    const QImage *cached(const DecodeKey &key);
    Job *runningJob(const DecodeKey &key) const;
    Job &startJob(const DecodeKey &key, Urgency urgency);
    void spawn(Job &job);
    bool shownInFlight() const;
    void releaseHeldJobs();
    Job &hurry(Job &job);
    void discard(Job &job);
    std::unique_ptr<Job> takeJob(const Job *job);
    void finishJob(Job *job);
    void deliver(const Job &job, const Outcome &outcome);
    void deliverServed(quint64 ticket);

    Decode m_decode;
    QThreadPool m_shownPool;
    QThreadPool m_aheadPool;
    QCache<DecodeKey, Cached> m_cache;
    std::vector<std::unique_ptr<Job>> m_jobs;
    // Tickets still to come back, and those served from the cache that wait
    // for their turn on the event loop.
    QHash<quint64, DecodeKey> m_tickets;
    QHash<quint64, QImage> m_served;
    quint64 m_lastTicket = 0;
};
