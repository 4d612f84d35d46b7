#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

// One HTTP/1.1 request as the remote's server reads it: strictly, with
// small limits, since anyone on the network may send anything. Only what
// the remote's page sends is understood: GET of short, plain
// paths, a handful of headers, no body beyond a few kilobytes.
struct HttpRequest
{
    // Bytes of the request line and headers together.
    static constexpr qsizetype MaxHeaderBytes = 8 * 1024;
    static constexpr qsizetype MaxBodyBytes = 4 * 1024;
    static constexpr int MaxHeaders = 40;
    static constexpr qsizetype MaxPathBytes = 256;

    enum class Outcome {
        // More bytes are needed; nothing is wrong so far.
        Incomplete,
        Complete,
        // Malformed: answered 400.
        Bad,
        // The headers or the body are over the limits: 431 or 413.
        HeadersTooLarge,
        BodyTooLarge,
        // A method the server does not take: 405.
        MethodNotAllowed,
    };

    QByteArray method;
    // The path without the query, only of letters, digits and "/_.-",
    // never with "..", "//" or a percent escape.
    QByteArray path;
    QHash<QByteArray, QByteArray> query;
    // Header names in lower case.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    // How many bytes of the buffer the request took.
    qsizetype length = 0;

    QByteArray header(const QByteArray &lowerCaseName) const { return headers.value(lowerCaseName); }
    // The value of one cookie of the Cookie header, empty when absent.
    QByteArray cookie(QByteArrayView name) const;
    // Whether the request opens a WebSocket (Upgrade: websocket).
    bool isWebSocketUpgrade() const;

    // Reads the request at the start of the buffer.
    static Outcome parse(QByteArrayView buffer, HttpRequest &request);
};
