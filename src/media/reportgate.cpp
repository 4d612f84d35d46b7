/*
 * Every report locks the same mutex as close() and holds it for the whole forwarded call,
 * forwarding only while the listener pointer is set; close() clears that pointer under the lock.
 */
#include "media/reportgate.h"

ReportGate::ReportGate(PlaybackListener &listener)
    : m_listener(&listener)
{
}

void ReportGate::close()
{
    std::lock_guard lock(m_mutex);
    m_listener = nullptr;
}

QSize ReportGate::pictureBounds(Qt::AspectRatioMode *mode) const
{
    std::lock_guard lock(m_mutex);
    // Once closed, this returns an empty size, which callers read as pictures wanted at their own
    // size.
    return m_listener ? m_listener->pictureBounds(mode) : QSize();
}

void ReportGate::clipStarted()
{
    std::lock_guard lock(m_mutex);
    if (m_listener)
        m_listener->clipStarted();
}

void ReportGate::pictureDue(const QImage &picture, qint64 start, qint64 clock)
{
    std::lock_guard lock(m_mutex);
    if (m_listener)
        m_listener->pictureDue(picture, start, clock);
}

void ReportGate::clipFinished()
{
    std::lock_guard lock(m_mutex);
    if (m_listener)
        m_listener->clipFinished();
}

void ReportGate::clipFailed(const QString &problem)
{
    std::lock_guard lock(m_mutex);
    if (m_listener)
        m_listener->clipFailed(problem);
}
