#pragma once

#include "controls/decodekey.h"

#include <QCache>
#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

// Decodes pictures at the size they are shown, on a small pool of worker
// threads of its own, for every view that shows pictures and everything
// that decodes ahead for one.
//
// Each request gets a ticket. Pictures a view waits to show are decoded
// before those readied ahead of need; a queued decode asked for again to be
// shown moves up to the shown ones. Its picture comes back through decoded(), on
// the UI thread and never inside request(), once per ticket; a ticket that
// was dropped or waited for never comes back. Requests for the same key
// share one decode. A decode nobody wants any longer is skipped when it has
// not started; one already running finishes and goes into the cache.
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
    static constexpr int kWorkers = 2;

    explicit DecodeService(QObject *parent = nullptr);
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
    };

    static Outcome decodeOnWorker(const DecodeKey &key, const std::shared_ptr<std::atomic<int>> &phase);
    const QImage *cached(const DecodeKey &key);
    Job *runningJob(const DecodeKey &key) const;
    Job &startJob(const DecodeKey &key, Urgency urgency);
    Job &hurry(Job &job);
    std::unique_ptr<Job> takeJob(const Job *job);
    void finishJob(Job *job);
    void deliverServed(quint64 ticket);

    QThreadPool m_pool;
    QCache<DecodeKey, Cached> m_cache;
    std::vector<std::unique_ptr<Job>> m_jobs;
    // Tickets still to come back, and those served from the cache that wait
    // for their turn on the event loop.
    QHash<quint64, DecodeKey> m_tickets;
    QHash<quint64, QImage> m_served;
    quint64 m_lastTicket = 0;
};
