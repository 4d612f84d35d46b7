#include "editor/stripthumbnails.h"

#include "controls/decodeservice.h"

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

void StripThumbnails::prepareAround(int position, int views, int count)
{
    QHash<int, DecodeKey> wanted;
    const auto want = [&](int from, int to) {
        for (int p = std::max(0, from); p < std::min(count, to); ++p) {
            const QString path = m_pathAt(p);
            if (!path.isEmpty())
                wanted.insert(p, DecodeKey{path, m_size.expandedTo(QSize(1, 1)), DecodeKind::AsNamed});
        }
    };
    want(position - views, position);
    want(position + views, position + 2 * views);

    for (auto it = m_tickets.begin(); it != m_tickets.end();) {
        if (wanted.value(it.key()) == m_keys.value(it.key())) {
            ++it;
            continue;
        }
        m_decoder.drop(it.value());
        m_keys.remove(it.key());
        it = m_tickets.erase(it);
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (!m_tickets.contains(it.key())) {
            m_tickets.insert(it.key(), m_decoder.request(it.value(), DecodeService::Urgency::Ahead));
            m_keys.insert(it.key(), it.value());
        }
    }
}

void StripThumbnails::dropAll()
{
    for (const quint64 ticket : std::as_const(m_tickets))
        m_decoder.drop(ticket);
    m_tickets.clear();
    m_keys.clear();
}
