#pragma once

#include "remote/accessguard.h"
#include "remote/httpconnections.h"
#include "remote/remoteserver.h"

#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocketServer>

class QTcpSocket;
class QWebSocket;
struct HttpRequest;

// The remote's server on one address: a small HTTP/1.1 server of its own
// (so every request is read by the strict rules of HttpRequest and the
// WebSocket's opening request is checked before it is taken) with the
// WebSocket handed to Qt's WebSocket server once admitted. Everything runs
// on the thread it lives on; no request waits on another.
class RemoteHttpServer : public QObject, public RemoteServer
{
    Q_OBJECT

public:
    static constexpr qsizetype MaxCommandBytes = 512;

    explicit RemoteHttpServer(AccessGuard::Clock clock = {}, QObject *parent = nullptr);
    ~RemoteHttpServer() override;

    QStringList candidateAddresses() const override;
    bool listen(const QString &address, RemoteListener &listener) override;
    QString errorString() const override { return m_error; }
    QString newPairingLink() override;
    QImage qrCode(const QString &text) const override;
    void publishState(const QByteArray &json) override;
    void publishPicture(int slideIndex, const QByteArray &jpeg) override;
    void forgetPictures() override;
    void acceptWaitingPhone(bool accept) override;
    void disconnectAll() override;
    quint16 port() const override { return m_server.serverPort(); }

private:
    void answer(QTcpSocket *socket, const HttpRequest &request);
    void answerPairing(QTcpSocket *socket, const QString &address, const HttpRequest &request);
    void answerPicture(QTcpSocket *socket, QByteArrayView number);
    void upgrade(QTcpSocket *socket);
    void takePhones();
    void takeCommand(const QString &message);
    void closePhones();
    bool isOurHost(const HttpRequest &request) const;

    AccessGuard m_guard;
    // The connections until they become the phone's WebSocket.
    HttpConnections m_connections;
    QTcpServer m_server;
    QWebSocketServer m_sockets;
    RemoteListener *m_listener = nullptr;
    QHostAddress m_address;
    QString m_error;
    QByteArray m_state = "{}";
    QJsonObject m_stateObject;
    // The pictures served, newest last; a few slides around the one shown.
    QList<int> m_pictureOrder;
    QHash<int, QByteArray> m_pictures;
    QHash<int, QList<QPointer<QTcpSocket>>> m_waitingForPicture;
    QPointer<QTcpSocket> m_waitingPairing;
    QList<QPointer<QWebSocket>> m_phones;
};
