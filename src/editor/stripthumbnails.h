#pragma once

#include "pictures/decodekey.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class DecodeService;

// Readies the thumbnails just outside the strip, a page on either side, so
// that a scroll step or a page step finds them decoded, and starts the
// strip's own thumbnails as soon as the list is known, before the views
// are filled. They are decoded at the size of a strip view off the UI
// thread by the decode service the strip views share, whose cache is
// bounded in bytes, behind every thumbnail the strip shows; a slide that
// left the neighbourhood before its decode began is not decoded at all.
class StripThumbnails : public QObject
{
    Q_OBJECT

public:
    // The file a thumbnail of the list position shows; empty for none.
    using PathAt = std::function<QString(int position)>;

    StripThumbnails(DecodeService &decoder, PathAt pathAt, QObject *parent = nullptr);
    ~StripThumbnails() override;

    // The size the strip views decode at (their frame in device pixels).
    void setThumbnailSize(const QSize &size) { m_size = size; }
    // The strip is about to show positions .. position + views - 1 of a
    // list of count entries: their decodes start now, at the size the views
    // ask for, so the views' own requests find them under way.
    void startShown(int position, int views, int count);
    // The strip shows the views positions .. positions + views - 1 of a
    // list of count entries: prepares the pages beside them. The views have
    // asked for their own thumbnails by now; those started for them go.
    void prepareAround(int position, int views, int count);
    // The positions whose thumbnails are being readied.
    QList<int> preparing() const { return m_tickets.keys(); }

private:
    QHash<int, DecodeKey> keysIn(int from, int to, int count) const;
    void dropShown();
    void dropAll();

    DecodeService &m_decoder;
    PathAt m_pathAt;
    QSize m_size;
    QHash<int, quint64> m_tickets;
    QHash<int, DecodeKey> m_keys;
    QList<quint64> m_shownTickets;
};
