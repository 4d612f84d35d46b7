/*
 * Takes accepted TCP connections from a server, reads each one's HTTP requests with
 * HttpRequest::parse and passes every complete request to the handler given at construction.
 * Per-connection state lives on the socket itself. A child QTimer, found through the
 * DeadlineProperty, aborts the connection when no request completes in time. The WaitingProperty
 * flag stops reading until release is called. Requests are peeked first and consumed only once
 * parsed, so a partial request stays buffered for the next readyRead. A WebSocket upgrade on the
 * socket path is passed to the handler with its bytes still unread.
 */
#include "remote/httpconnections.h"

#include "remote/httprequest.h"
#include "remote/httpresponse.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The read buffer holds one request at the largest allowed headers and body together: 8192 + 4096
// = 12288 bytes.
constexpr qsizetype ReadBufferBytes = HttpRequest::MaxHeaderBytes + HttpRequest::MaxBodyBytes;
constexpr char DeadlineProperty[] = "remoteDeadline";
constexpr char WaitingProperty[] = "remoteWaiting";

QTimer *deadlineOf(const QTcpSocket *socket)
{
    return qobject_cast<QTimer *>(socket->property(DeadlineProperty).value<QObject *>());
}

} // namespace

HttpConnections::HttpConnections(QByteArray socketPath, RequestHandler handler, QObject *parent)
    : QObject(parent)
    , m_socketPath(std::move(socketPath))
    , m_handler(std::move(handler))
{
}

void HttpConnections::takeFrom(QTcpServer &server)
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The new socket is already a child here, so it counts itself: with 64 connections held,
        // the 65th is aborted at once. Sockets waiting on deleteLater are still children and still
        // count.
        if (findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly).size() > MaxConnections) {
            socket->abort();
            continue;
        }
        socket->setReadBufferSize(ReadBufferBytes);
        // The timer is the socket's child, so it goes when the socket is deleted.
        auto *deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        deadline->setInterval(RequestDeadlineMs);
        connect(deadline, &QTimer::timeout, socket, &QTcpSocket::abort);
        // Kept as a QObject pointer in a dynamic property, so deadlineOf finds it without a map
        // kept here.
        socket->setProperty(DeadlineProperty, QVariant::fromValue<QObject *>(deadline));
        deadline->start();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequests(socket); });
    }
}

void HttpConnections::restartDeadline(QTcpSocket *socket)
{
    // No timer is found after handOver. Otherwise start() runs the full interval again, even if
    // the timer was stopped.
    if (QTimer *deadline = deadlineOf(socket))
        deadline->start();
}

void HttpConnections::hold(QTcpSocket *socket)
{
    socket->setProperty(WaitingProperty, true);
}

void HttpConnections::holdWithoutDeadline(QTcpSocket *socket)
{
    hold(socket);
    if (QTimer *deadline = deadlineOf(socket))
        deadline->stop();
}

void HttpConnections::release(QTcpSocket *socket)
{
    socket->setProperty(WaitingProperty, false);
    restartDeadline(socket);
    // Reads requests that arrived while the connection was held, since those bytes are already
    // buffered and readyRead may not fire for them again.
    readRequests(socket);
}

void HttpConnections::handOver(QTcpSocket *socket)
{
    // From here the socket's new owner reads it and decides when it is deleted. A read buffer size
    // of 0 means unlimited.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Deleting the timer ends its abort connection. The cleared property makes deadlineOf return
    // null afterwards.
    delete deadlineOf(socket);
    socket->setProperty(DeadlineProperty, {});
    socket->setReadBufferSize(0);
}

void HttpConnections::readRequests(QTcpSocket *socket)
{
    // One request at a time: a connection waiting for its answer sends
    // nothing more until it has it.
    while (socket->state() == QAbstractSocket::ConnectedState && !socket->property(WaitingProperty).toBool()) {
        // Peeked, not read, so an incomplete request stays buffered until more bytes arrive.
        const QByteArray buffer = socket->peek(socket->bytesAvailable());
        HttpRequest request;
        const HttpRequest::Outcome outcome = HttpRequest::parse(buffer, request);
        if (outcome == HttpRequest::Outcome::Incomplete) {
            if (buffer.size() >= ReadBufferBytes)
                HttpResponse::plain(413).sendTo(socket);
            return;
        }
        if (outcome != HttpRequest::Outcome::Complete) {
            // Drops what is buffered; the refusal that follows closes the connection.
            socket->readAll();
            HttpResponse::refusalFor(outcome).sendTo(socket);
            return;
        }
        // Returns without reading, so the handler receives the upgrade request's bytes still in
        // the socket.
        if (request.path == m_socketPath && request.isWebSocketUpgrade()) {
            m_handler(socket, request);
            return;
        }
        // Consumes exactly this request's bytes. Anything after them is the next request, parsed
        // on the next pass of the loop.
        socket->read(request.length);
        m_handler(socket, request);
        // A handler that held the connection keeps the deadline hold or holdWithoutDeadline left
        // it with.
        if (!socket->property(WaitingProperty).toBool())
            restartDeadline(socket);
    }
}
