/*
 * Builds and writes HTTP responses. plain makes a short text answer naming the status, and
 * refusalFor maps a parse Outcome to 431, 413, 405 or 400. sendTo writes the status line, fixed
 * protective headers, any extra headers and the body in one write. Statuses of 400 and above carry
 * Connection: close and disconnect after writing; lower ones leave the connection open for the
 * next request.
 */
#include "remote/httpresponse.h"

#include <QTcpSocket>

namespace {

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 303: return "See Other";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Content Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    // Unlisted statuses still get a reason phrase, so the status line stays well formed.
    default: return "Error";
    }
}

} // namespace

HttpResponse HttpResponse::plain(int status)
{
    // Example: plain(404) has the body "Not Found\n", 10 bytes.
    return {status, "text/plain; charset=utf-8", reasonOf(status) + '\n', {}};
}

HttpResponse HttpResponse::refusalFor(HttpRequest::Outcome outcome)
{
    switch (outcome) {
    case HttpRequest::Outcome::HeadersTooLarge: return plain(431);
    case HttpRequest::Outcome::BodyTooLarge: return plain(413);
    case HttpRequest::Outcome::MethodNotAllowed: return plain(405);
    // Bad, and any other outcome passed in, answers 400.
    default: return plain(400);
    }
}

void HttpResponse::sendTo(QTcpSocket *socket) const
{
    // A null or closed socket is skipped, so an answer may be sent after the peer has gone.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    const bool keepOpen = status < 400;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\n";
    head += "Content-Type: " + type + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    // Nothing the remote serves may be kept, framed or guessed at, and the
    // pairing code in the address goes to nobody.
    head += "Cache-Control: no-store\r\n"
            "X-Content-Type-Options: nosniff\r\n"
            "X-Frame-Options: DENY\r\n"
            "Referrer-Policy: no-referrer\r\n"
            "Content-Security-Policy: default-src 'self'; img-src 'self'; connect-src 'self'; "
            "frame-ancestors 'none'\r\n";
    // Extra headers go before Connection and must end in CR LF themselves, or the head is
    // malformed.
    head += extraHeaders;
    head += keepOpen ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    socket->write(head + body);
    // disconnectFromHost closes only after the queued bytes are written.
    if (!keepOpen)
        socket->disconnectFromHost();
}
