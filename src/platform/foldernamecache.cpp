/*
 * Keeps up to eight folder listings, most recently used first, keyed by folder and kind and
 * indexed by case-folded name, all under one mutex. A lookup stamps the folder before taking the
 * lock; a kept listing whose stamp differs is dropped and the folder listed again, and a fresh
 * listing is kept only when the folder's change time is at least three seconds old.
 */
#include "platform/foldernamecache.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>

#include <ctime>
#include <list>
#include <optional>

namespace {

// FAT keeps times in steps of two seconds; one more for good measure.
constexpr qint64 kCoarsestTimeStepNs = 3'000'000'000;
constexpr std::size_t kFoldersKept = 8;

struct FolderStamp
{
    // Device and inode tell a folder replaced under the same path from the old one.
    dev_t device = 0;
    ino_t inode = 0;
    qint64 changedNs = 0;
    // Also moves when the change time is set back by hand.
    qint64 statusChangedNs = 0;

    bool operator==(const FolderStamp &) const = default;
};

struct Listing
{
    QString folder;
    QDir::Filters kind;
    FolderStamp stamp;
    QHash<QString, QStringList> byFoldedName;
};

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::optional<FolderStamp> stampOf(const QString &folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), &status) != 0
        || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return FolderStamp{status.st_dev, status.st_ino, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

qint64 nowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

QHash<QString, QStringList> namesOf(const QString &folder, QDir::Filters kind)
{
    QHash<QString, QStringList> names;
    const QStringList entries = QDir(folder).entryList(kind | QDir::NoDotAndDotDot, QDir::Unsorted);
    // All spellings of one folded name are kept together: "Heart.jpg" and "HEART.JPG" share one
    // key.
    for (const QString &entry : entries)
        names[entry.toCaseFolded()] << entry;
    return names;
}

QMutex guard;
// Most recently used first.
std::list<Listing> kept;

} // namespace

QStringList FolderNameCache::matching(const QString &folder, const QString &name, QDir::Filters kind)
{
    const std::optional<FolderStamp> stamp = stampOf(folder);
    if (!stamp)
        return {};
    const QString key = name.toCaseFolded();
    const QMutexLocker lock(&guard);
    for (auto listing = kept.begin(); listing != kept.end(); ++listing) {
        if (listing->folder != folder || listing->kind != kind)
            continue;
        // splice moves the entry to the front without invalidating the iterator, so its names can
        // still be read.
        if (listing->stamp == *stamp) {
            kept.splice(kept.begin(), kept, listing);
            return listing->byFoldedName.value(key);
        }
        kept.erase(listing);
        break;
    }
    // Example: a folder changed one second ago is listed and answered from, but not kept, so the
    // next lookup lists it again.
    const bool settled = nowNs() - stamp->changedNs >= kCoarsestTimeStepNs;
    QHash<QString, QStringList> names = namesOf(folder, kind);
    const QStringList found = names.value(key);
    if (settled) {
        kept.push_front(Listing{folder, kind, *stamp, std::move(names)});
        if (kept.size() > kFoldersKept)
            kept.pop_back();
    }
    return found;
}
