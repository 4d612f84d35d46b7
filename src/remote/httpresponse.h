#pragma once

#include "remote/httprequest.h"

#include <QByteArray>

class QTcpSocket;

// One answer of the remote's server, written with the headers every answer
// carries. An answer that refuses (status 400 and up) closes its
// connection: whoever sent a bad request gets nothing more read.
struct HttpResponse
{
    int status = 200;
    QByteArray type = "text/plain; charset=utf-8";
    QByteArray body;
    // Further header lines, each ending in CR LF.
    QByteArray extraHeaders;

    // The status with its reason as a short text.
    static HttpResponse plain(int status);
    // The answer to a request the reader did not take.
    static HttpResponse refusalFor(HttpRequest::Outcome outcome);

    // Writes the answer when the connection is still open.
    void sendTo(QTcpSocket *socket) const;
};
