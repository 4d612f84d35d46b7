/*
 * Keeps decode requests for strip thumbnails with a DecodeService. startShown queues the visible
 * positions at Shown urgency, and prepareAround drops those requests and asks at Ahead urgency for
 * the page on each side. Tickets for neighbouring pages are kept per position together with the
 * key they asked for, so a position is asked for again only when its key changes. Paths come from
 * the PathAt callback and the size from setThumbnailSize, and the destructor drops every ticket.
 */
#include "editor/stripthumbnails.h"

#include "pictures/decodeservice.h"

StripThumbnails::StripThumbnails(DecodeService &decoder, PathAt pathAt, QObject *parent)
    : QObject(parent)
    , m_decoder(decoder)
    , m_pathAt(std::move(pathAt))
{
}

StripThumbnails::~StripThumbnails()
{
    dropAll();
}

// The thumbnails of the positions from .. to - 1 that lie in the list and
// name a file.
QHash<int, DecodeKey> StripThumbnails::keysIn(int from, int to, int count) const
{
    QHash<int, DecodeKey> keys;
    // The range is clipped to the list: -5..0 gives nothing, and 15..20 over 18 entries gives
    // 15..17.
    for (int p = std::max(0, from); p < std::min(count, to); ++p) {
        const QString path = m_pathAt(p);
        if (!path.isEmpty())
            keys.insert(p, DecodeKey{path, m_size.expandedTo(QSize(1, 1)), DecodeKind::AsNamed});
    }
    return keys;
}

void StripThumbnails::startShown(int position, int views, int count)
{
    dropShown();
    const QHash<int, DecodeKey> shown = keysIn(position, position + views, count);
    for (int p = position; p < position + views; ++p) {
        if (shown.contains(p))
            m_shownTickets << m_decoder.request(shown.value(p), DecodeService::Urgency::Shown);
    }
}

void StripThumbnails::prepareAround(int position, int views, int count)
{
    dropShown();
    // With position 10, views 5 and count 18, this wants 5..9 and 15..17.
    QHash<int, DecodeKey> wanted = keysIn(position - views, position, count);
    wanted.insert(keysIn(position + views, position + 2 * views, count));

    for (auto it = m_tickets.begin(); it != m_tickets.end();) {
        // A ticket stays only while its position is still wanted with the same key; otherwise it
        // is dropped, whether the position left the pages or its path or size changed.
        if (wanted.value(it.key()) == m_keys.value(it.key())) {
            ++it;
            continue;
        }
        m_decoder.drop(it.value());
        m_keys.remove(it.key());
        it = m_tickets.erase(it);
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        // Positions kept above are not asked for twice.
        if (!m_tickets.contains(it.key())) {
            m_tickets.insert(it.key(), m_decoder.request(it.value(), DecodeService::Urgency::Ahead));
            m_keys.insert(it.key(), it.value());
        }
    }
}

void StripThumbnails::dropShown()
{
    for (const quint64 ticket : std::as_const(m_shownTickets))
        m_decoder.drop(ticket);
    m_shownTickets.clear();
}

void StripThumbnails::dropAll()
{
    dropShown();
    for (const quint64 ticket : std::as_const(m_tickets))
        m_decoder.drop(ticket);
    m_tickets.clear();
    m_keys.clear();
}
