#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <optional>

// Pictures decoded ahead at the size they are shown, so the next slide is on
// screen without waiting for its decode. Decoding runs on worker threads;
// only the slides asked for last are kept, so memory stays bounded.
class SlideCache
{
public:
    SlideCache() = default;
    ~SlideCache();
    SlideCache(const SlideCache &) = delete;
    SlideCache &operator=(const SlideCache &) = delete;

    // When off, nothing is decoded ahead.
    void setPrefetchEnabled(bool enabled) { m_prefetchEnabled = enabled; }
    bool prefetchEnabled() const { return m_prefetchEnabled; }

    // The picture decoded ahead to fit the bounds, waiting for its decode
    // when it still runs; nothing when it was not decoded ahead. Marks the
    // picture as the one shown, which the next prefetch keeps.
    std::optional<QImage> decoded(const QString &path, const QSize &bounds);

    // Starts decoding the pictures ahead and lets go of every other picture
    // but the one shown last.
    void prefetch(const QStringList &paths, const QSize &bounds);

    // Decodes kept or running: at most the shown picture and those asked
    // for by the last prefetch.
    int held() const { return int(m_decodes.size()); }
    bool isReady(const QString &path, const QSize &bounds) const;

private:
    struct Key
    {
        QString path;
        QSize bounds;
        bool operator==(const Key &other) const { return path == other.path && bounds == other.bounds; }
    };
    friend size_t qHash(const Key &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.path, key.bounds.width(), key.bounds.height());
    }

    QHash<Key, QFuture<QImage>> m_decodes;
    Key m_shown;
    bool m_prefetchEnabled = true;
};
