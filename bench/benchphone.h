#pragma once

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QUrl>
#include <QWebSocket>

#include <functional>
#include <memory>

// A phone on the remote, as the page behaves: paired through the code's
// link, following the state pushed over the WebSocket and asking for the
// pictures of the slide on screen and the next one at every change.
class BenchPhone
{
public:
    struct Answer
    {
        int status = 0;
        QByteArray head;
        QByteArray body;
    };

    static void waitUntil(const std::function<bool()> &done)
    {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }

    // Pairs and opens the socket; false when the server would not pair.
    bool pair(const QString &pairingLink)
    {
        const QUrl link(pairingLink);
        m_port = quint16(link.port());
        m_host = (link.host() + QLatin1Char(':') + QString::number(m_port)).toLatin1();
        const Answer paired = get((link.path() + QLatin1Char('?') + link.query()).toLatin1());
        const qsizetype cookieAt = paired.head.indexOf("session=");
        if (paired.status != 303 || cookieAt < 0)
            return false;
        m_session = paired.head.mid(cookieAt + 8).split(';').front();
        QNetworkRequest request(QUrl(QStringLiteral("ws://%1/socket").arg(QString::fromLatin1(m_host))));
        request.setRawHeader("Cookie", "session=" + m_session);
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket,
                         [this](const QString &message) { takeState(message); });
        m_socket.open(request);
        waitUntil([this] { return m_slide > 0 || m_socket.state() == QAbstractSocket::UnconnectedState; });
        return m_slide > 0;
    }

    // One GET answered while this thread's event loop, and so the server, runs.
    Answer get(const QByteArray &target) const
    {
        QTcpSocket socket;
        send(socket, target);
        QByteArray text;
        Answer answer;
        waitUntil([&] {
            text += socket.readAll();
            const qsizetype end = text.indexOf("\r\n\r\n");
            if (end < 0)
                return socket.state() == QAbstractSocket::UnconnectedState;
            answer.head = text.first(end);
            return text.size() - end - 4 >= contentLength(answer.head);
        });
        answer.body = text.mid(answer.head.size() + 4);
        answer.status = answer.head.split(' ').value(1).toInt();
        return answer;
    }

    void sendCommand(const QString &json) { m_socket.sendTextMessage(json); }
    // The slide on screen as the phone last heard it, from 1.
    int slide() const { return m_slide; }
    // Whether the phone asks for the pictures at every change, as the page does.
    void setFetchingPictures(bool fetching) { m_fetchingPictures = fetching; }

private:
    static qsizetype contentLength(const QByteArray &head)
    {
        const qsizetype at = head.indexOf("Content-Length: ");
        return at < 0 ? 0 : head.mid(at + 16).split('\r').front().toLongLong();
    }

    void send(QTcpSocket &socket, const QByteArray &target) const
    {
        socket.connectToHost(QStringLiteral("127.0.0.1"), m_port);
        socket.write("GET " + target + " HTTP/1.1\r\nHost: " + m_host + "\r\nCookie: session=" + m_session
                     + "\r\n\r\n");
    }

    void takeState(const QString &message)
    {
        const QJsonObject state = QJsonDocument::fromJson(message.toUtf8()).object();
        const int slide = state.value(QLatin1String("slide")).toInt();
        if (slide != m_slide && m_fetchingPictures) {
            fetchLater("/picture/" + QByteArray::number(slide - 1));
            fetchLater("/picture/" + QByteArray::number(state.value(QLatin1String("next")).toInt() - 1));
        }
        m_slide = slide;
    }

    // Asked without waiting: the answer is read and dropped as it comes.
    void fetchLater(const QByteArray &target)
    {
        auto *socket = new QTcpSocket(&m_socket);
        auto text = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, text] {
            *text += socket->readAll();
            const qsizetype end = text->indexOf("\r\n\r\n");
            if (end >= 0 && text->size() - end - 4 >= contentLength(text->first(end)))
                socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        send(*socket, target);
    }

    quint16 m_port = 0;
    QByteArray m_host;
    QByteArray m_session;
    QWebSocket m_socket;
    int m_slide = 0;
    bool m_fetchingPictures = false;
};
