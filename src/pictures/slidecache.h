#pragma once

#include "pictures/decodekey.h"

#include <QHash>
#include <QImage>
#include <QMetaObject>
#include <QSize>
#include <QStringList>

#include <optional>

class DecodeService;

// Pictures decoded ahead at the size they are shown, so the next slide is on
// screen without waiting for its decode. The decode service decodes them on
// its workers; only the slides asked for last are held here, so memory
// stays bounded.
class SlideCache
{
public:
    explicit SlideCache(DecodeService &decoder);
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

    // Decodes held or asked for: at most the shown picture and those asked
    // for by the last prefetch.
    int held() const { return int(m_ready.size() + m_asked.size()); }
    bool isReady(const QString &path, const QSize &bounds) const { return m_ready.contains(keyOf(path, bounds)); }

private:
    static DecodeKey keyOf(const QString &path, const QSize &bounds);
    void take(quint64 ticket, const DecodeKey &key, const QImage &image);

    DecodeService &m_decoder;
    QMetaObject::Connection m_delivery;
    QHash<DecodeKey, QImage> m_ready;
    // The decode service's tickets for the pictures still decoding.
    QHash<DecodeKey, quint64> m_asked;
    DecodeKey m_shown;
    bool m_prefetchEnabled = true;
};
