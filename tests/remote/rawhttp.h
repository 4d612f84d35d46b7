#pragma once

#include <QByteArray>
#include <QSignalSpy>
#include <QTcpSocket>

// Sends raw bytes to the server on this thread's event loop and reads back
// one answer: its status and the whole text (headers and body).
struct RawHttp
{
    int status = 0;
    QByteArray text;

    QByteArray header(const QByteArray &name) const
    {
        for (const QByteArray &line : text.first(qMax<qsizetype>(0, text.indexOf("\r\n\r\n"))).split('\n')) {
            if (line.toLower().startsWith(name.toLower() + ':'))
                return line.sliced(name.size() + 1).trimmed();
        }
        return {};
    }
    QByteArray body() const { return text.sliced(text.indexOf("\r\n\r\n") + 4); }

    static RawHttp exchange(quint16 port, const QByteArray &request)
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket.waitForConnected(5000))
            return {};
        socket.write(request);
        return readAnswer(socket);
    }

    // Waits on the socket's signals until a whole answer is in or it closes.
    static RawHttp readAnswer(QTcpSocket &socket)
    {
        RawHttp answer;
        QSignalSpy arrived(&socket, &QTcpSocket::readyRead);
        QSignalSpy closed(&socket, &QTcpSocket::disconnected);
        while (!answer.complete()) {
            answer.text += socket.readAll();
            if (answer.complete() || socket.state() != QAbstractSocket::ConnectedState)
                break;
            if (!arrived.wait(10000) && closed.isEmpty())
                break;
        }
        answer.text += socket.readAll();
        const QList<QByteArray> statusLine = answer.text.first(qMax<qsizetype>(0, answer.text.indexOf("\r\n"))).split(' ');
        answer.status = statusLine.size() > 1 ? statusLine[1].toInt() : 0;
        return answer;
    }

private:
    bool complete() const
    {
        const qsizetype end = text.indexOf("\r\n\r\n");
        return end >= 0 && text.size() - end - 4 >= header("Content-Length").toLongLong();
    }
};
