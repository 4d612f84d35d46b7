/*
 * Tracks one outstanding picture by its decode-service ticket, where 0 means nothing is pending.
 * The image arrives through onDecoded and the optional reveal map through the future watcher.
 * reportWhenComplete, called from both paths and from finishNow, emits arrived only once the image
 * and any wanted map are both there, then clears the ticket. start and drop reset the ticket
 * first, so results for older tickets are ignored.
 */
#include "pictures/pendingpicture.h"

#include "pictures/decodeservice.h"
#include "transitions/transitionrenderer.h"

#include <QtConcurrent/QtConcurrentRun>

PendingPicture::PendingPicture(QObject *parent)
    : QObject(parent)
{
    connect(&m_mapWatcher, &QFutureWatcherBase::finished, this, &PendingPicture::reportWhenComplete);
}

PendingPicture::~PendingPicture()
{
    drop();
    // Waits for a reveal-map job still running before the watcher is destroyed.
    m_mapWatcher.waitForFinished();
}

void PendingPicture::setDecodeService(DecodeService &service)
{
    drop();
    // The old service's decoded signals stop reaching this object.
    if (m_decoder)
        disconnect(m_decoder, nullptr, this, nullptr);
    m_decoder = &service;
    connect(m_decoder, &DecodeService::decoded, this, &PendingPicture::onDecoded);
}

DecodeService &PendingPicture::decoder()
{
    if (!m_decoder) {
        m_ownDecoder = std::make_unique<DecodeService>();
        setDecodeService(*m_ownDecoder);
    }
    return *m_decoder;
}

void PendingPicture::start(const DecodeKey &key, std::optional<int> revealEffect)
{
    drop();
    m_ticket = decoder().request(key);
    m_wantsMap = revealEffect.has_value();
    if (m_wantsMap)
        m_mapWatcher.setFuture(QtConcurrent::run(&TransitionRenderer::prepare, *revealEffect, key.size));
}

void PendingPicture::drop()
{
    if (m_ticket != 0 && m_decoder)
        m_decoder->drop(m_ticket);
    m_ticket = 0;
    m_image.reset();
}

void PendingPicture::finishNow()
{
    if (m_ticket == 0)
        return;
    // An image that has already arrived is not waited for again.
    if (!m_image)
        m_image = decoder().wait(m_ticket);
    if (m_wantsMap)
        m_mapWatcher.waitForFinished();
    reportWhenComplete();
}

void PendingPicture::onDecoded(quint64 ticket, const DecodeKey &, const QImage &image)
{
    // Results for dropped or superseded tickets are ignored.
    if (ticket != m_ticket)
        return;
    m_image = image;
    reportWhenComplete();
}

void PendingPicture::reportWhenComplete()
{
    if (m_ticket == 0 || !m_image || (m_wantsMap && !m_mapWatcher.isFinished()))
        return;
    const QImage image = *m_image;
    const std::shared_ptr<const RevealMap> revealMap = m_wantsMap ? m_mapWatcher.result() : nullptr;
    m_ticket = 0;
    m_image.reset();
    emit arrived(image, revealMap);
}
