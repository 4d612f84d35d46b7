/*
 * Keeps slide pictures decoded ahead in two hashes keyed by path, bounds and decode kind: m_asked
 * holds the decode service's ticket while a decode runs, and m_ready holds finished pictures.
 * prefetch() trims both hashes to the last shown key plus the new paths and requests whatever is
 * missing. Each delivery from the service goes through take(), which moves a result from asked to
 * ready. decoded() returns a ready picture or blocks on its ticket, and records the key so the
 * next prefetch keeps it.
 */
#include "pictures/slidecache.h"

#include "pictures/decodeservice.h"
#include "show/slidekind.h"

// The lambda captures this, so the destructor cuts this connection before the cache is gone.
SlideCache::SlideCache(DecodeService &decoder)
    : m_decoder(decoder)
    , m_delivery(QObject::connect(&decoder, &DecodeService::decoded,
                                  [this](quint64 ticket, const DecodeKey &key, const QImage &image) {
                                      take(ticket, key, image);
                                  }))
{
}

SlideCache::~SlideCache()
{
    // Disconnecting first means no delivery reaches take() while the remaining tickets are
    // dropped.
    QObject::disconnect(m_delivery);
    for (const quint64 ticket : std::as_const(m_asked))
        m_decoder.drop(ticket);
}

// Slides named as Targa pictures are read as such, as the slide windows do.
DecodeKey SlideCache::keyOf(const QString &path, const QSize &bounds)
{
    const bool targa = SlideKindOf(path) == SlideKind::TargaPicture;
    return {path, bounds, targa ? DecodeKind::Targa : DecodeKind::AsNamed};
}

std::optional<QImage> SlideCache::decoded(const QString &path, const QSize &bounds)
{
    const DecodeKey key = keyOf(path, bounds);
    // This is recorded even when nothing is held, so the next prefetch requests the shown picture
    // too.
    m_shown = key;
    if (const auto ready = m_ready.constFind(key); ready != m_ready.constEnd())
        return *ready;
    const auto asked = m_asked.constFind(key);
    if (asked == m_asked.constEnd())
        return std::nullopt;
    // The ticket is moved to m_ready after the wait, so a later call for the same key returns
    // without waiting.
    const QImage image = m_decoder.wait(*asked);
    m_asked.remove(key);
    m_ready.insert(key, image);
    return image;
}

void SlideCache::prefetch(const QStringList &paths, const QSize &bounds)
{
    if (!m_prefetchEnabled)
        return;
    // A default m_shown has an empty path and is skipped by the request loop below.
    QList<DecodeKey> wanted{m_shown};
    for (const QString &path : paths)
        wanted << keyOf(path, bounds);
    m_ready.removeIf([&wanted](const auto &entry) { return !wanted.contains(entry.key()); });
    // A decode still running finishes on its worker; it never comes back here.
    m_asked.removeIf([&](const auto &entry) {
        if (wanted.contains(entry.key()))
            return false;
        m_decoder.drop(entry.value());
        return true;
    });
    for (const DecodeKey &key : std::as_const(wanted)) {
        if (!key.path.isEmpty() && !m_ready.contains(key) && !m_asked.contains(key))
            m_asked.insert(key, m_decoder.request(key));
    }
}

void SlideCache::take(quint64 ticket, const DecodeKey &key, const QImage &image)
{
    const auto asked = m_asked.constFind(key);
    // The ticket must match, so a late result for a key dropped or asked again under a newer
    // ticket is ignored.
    if (asked == m_asked.constEnd() || *asked != ticket)
        return;
    m_asked.erase(asked);
    m_ready.insert(key, image);
}
