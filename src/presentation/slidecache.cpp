/*
 * Keeps background decodes in a hash keyed by path and size: prefetch fills it and decoded reads
 * it. decoded records the key last shown, which the next prefetch keeps while dropping every key
 * not asked for.
 */
#include "presentation/slidecache.h"

#include "controls/pictureloader.h"

#include <QtConcurrent/QtConcurrentRun>

SlideCache::~SlideCache()
{
    // Each stored decode is waited on before the hash goes away.
    for (QFuture<QImage> &decode : m_decodes)
        decode.waitForFinished();
}

std::optional<QImage> SlideCache::decoded(const QString &path, const QSize &bounds)
{
    const Key key{path, bounds};
    // The key is recorded as shown even when there is no entry for it, so the next prefetch keeps
    // whatever is decoded for it.
    m_shown = key;
    const auto found = m_decodes.constFind(key);
    if (found == m_decodes.constEnd())
        return std::nullopt;
    // result() blocks until a decode that is still running has finished.
    return found->result();
}

void SlideCache::prefetch(const QStringList &paths, const QSize &bounds)
{
    if (!m_prefetchEnabled)
        return;
    // The shown key goes first, so it survives the pruning below.
    QList<Key> wanted{m_shown};
    for (const QString &path : paths)
        wanted << Key{path, bounds};
    for (auto it = m_decodes.begin(); it != m_decodes.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        // A decode still running finishes on its worker; its result is
        // dropped with the future.
        it = m_decodes.erase(it);
    }
    for (const Key &key : std::as_const(wanted)) {
        // Empty paths are skipped, including the default shown key before any call to decoded.
        // Keys already held are not decoded twice.
        if (key.path.isEmpty() || m_decodes.contains(key))
            continue;
        // The key is captured by value, so the worker does not depend on the loop variable.
        m_decodes.insert(key, QtConcurrent::run([key] { return PictureLoader::loadToFit(key.path, key.bounds); }));
    }
}

bool SlideCache::isReady(const QString &path, const QSize &bounds) const
{
    const auto found = m_decodes.constFind(Key{path, bounds});
    return found != m_decodes.constEnd() && found->isFinished();
}
