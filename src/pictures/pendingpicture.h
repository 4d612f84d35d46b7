#pragma once

#include "pictures/decodekey.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class DecodeService;
class RevealMap;

// The picture a view waits for: its decode through the decode service and,
// when a transition is to bring it on screen, that transition's reveal map,
// prepared beside it on another worker. Reports once both are there, on the
// UI thread; a picture started anew or dropped never reports.
class PendingPicture : public QObject
{
    Q_OBJECT

public:
    explicit PendingPicture(QObject *parent = nullptr);
    ~PendingPicture() override;

    // Decodes through this service from now on; it must outlive its use.
    // Without one a service of its own is made on first use.
    void setDecodeService(DecodeService &service);

    // Asks for the picture, with the reveal map of the effect when given.
    void start(const DecodeKey &key, std::optional<int> revealEffect);
    void drop();
    bool isPending() const { return m_ticket != 0; }
    // Waits for what is pending and reports it before returning.
    void finishNow();

signals:
    void arrived(const QImage &image, std::shared_ptr<const RevealMap> revealMap);

private:
    DecodeService &decoder();
    void onDecoded(quint64 ticket, const DecodeKey &key, const QImage &image);
    void reportWhenComplete();

    QPointer<DecodeService> m_decoder;
    std::unique_ptr<DecodeService> m_ownDecoder;
    quint64 m_ticket = 0;
    std::optional<QImage> m_image;
    bool m_wantsMap = false;
    QFutureWatcher<std::shared_ptr<const RevealMap>> m_mapWatcher;
};
