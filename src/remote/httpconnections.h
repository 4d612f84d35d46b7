#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

class QTcpServer;
class QTcpSocket;
struct HttpRequest;

// The connections of the remote's server while they speak HTTP: each
// reads one whole request at a time, under a deadline and within the
// reader's limits, and hands it on; a connection whose answer waits (a
// picture, the lecturer's word) reads nothing more until it is released.
// Requests that open a WebSocket on the socket path are handed on unread,
// for the WebSocket server to read and answer.
class HttpConnections : public QObject
{
    Q_OBJECT

public:
    // Connections open at once; more are closed at once.
    static constexpr int MaxConnections = 64;
    // A connection that sends no whole request in this time is closed.
    static constexpr int RequestDeadlineMs = 15000;

    using RequestHandler = std::function<void(QTcpSocket *socket, const HttpRequest &request)>;

    HttpConnections(QByteArray socketPath, RequestHandler handler, QObject *parent = nullptr);

    // Takes on the connections the server has waiting.
    void takeFrom(QTcpServer &server);
    // The connection's answer waits; its deadline still runs.
    void hold(QTcpSocket *socket);
    // The answer waits for as long as it takes.
    void holdWithoutDeadline(QTcpSocket *socket);
    // The answer went out: the connection reads its next request.
    void release(QTcpSocket *socket);
    // The connection is no longer read here, nor closed by a deadline.
    void handOver(QTcpSocket *socket);

private:
    void readRequests(QTcpSocket *socket);
    void restartDeadline(QTcpSocket *socket);

    QByteArray m_socketPath;
    RequestHandler m_handler;
};
