/*
 * An icon engine that builds its real QIcon on first use and forwards every query to it. icon()
 * calls the maker once and caches the result, even a null icon.
 */
#include "widgets/deferrediconengine.h"

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make)
    : m_make(std::move(make))
{
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // Forwards through the overload of pixmap that takes the scale.
    return icon().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

QString DeferredIconEngine::iconName()
{
    return icon().name();
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

// A copy shares the maker, and the icon when it is already made.
QIconEngine *DeferredIconEngine::clone() const
{
    // A copy made before the first use calls the maker again on its own.
    auto *copy = new DeferredIconEngine(m_make);
    copy->m_icon = m_icon;
    return copy;
}

const QIcon &DeferredIconEngine::icon()
{
    // An empty optional marks an icon not yet made; a made null icon stays cached.
    if (!m_icon)
        m_icon = m_make();
    return *m_icon;
}
