#include "remote/remotehttpserver.h"

#include "remote/httprequest.h"
#include "remote/localaddresses.h"
#include "remote/qrimage.h"

#include <QFile>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <cmath>
#include <optional>

namespace {

constexpr int MaxPicturesKept = 12;
constexpr qsizetype ReadBufferBytes = HttpRequest::MaxHeaderBytes + HttpRequest::MaxBodyBytes;
constexpr char SessionCookie[] = "session";
constexpr char DeadlineProperty[] = "remoteDeadline";
constexpr char WaitingProperty[] = "remoteWaiting";

struct PageFile
{
    const char *path;
    const char *resource;
    const char *type;
};

// The page is the program's own: HTML, style and script from its resources.
constexpr PageFile PageFiles[] = {
    {"/", ":/remote/index.html", "text/html; charset=utf-8"},
    {"/remote.css", ":/remote/remote.css", "text/css; charset=utf-8"},
    {"/remote.js", ":/remote/remote.js", "text/javascript; charset=utf-8"},
};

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
    default: return "Error";
    }
}

struct Response
{
    int status = 200;
    QByteArray type = "text/plain; charset=utf-8";
    QByteArray body;
    QByteArray extraHeaders;
};

void send(QTcpSocket *socket, const Response &response)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    const bool keepOpen = response.status < 400;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonOf(response.status) + "\r\n";
    head += "Content-Type: " + response.type + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    // Nothing the remote serves may be kept, framed or guessed at, and the
    // pairing code in the address goes to nobody.
    head += "Cache-Control: no-store\r\n"
            "X-Content-Type-Options: nosniff\r\n"
            "X-Frame-Options: DENY\r\n"
            "Referrer-Policy: no-referrer\r\n"
            "Content-Security-Policy: default-src 'self'; img-src 'self'; connect-src 'self'; "
            "frame-ancestors 'none'\r\n";
    head += response.extraHeaders;
    head += keepOpen ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    socket->write(head + response.body);
    if (!keepOpen)
        socket->disconnectFromHost();
}

Response plain(int status)
{
    return {status, "text/plain; charset=utf-8", reasonOf(status) + '\n', {}};
}

// Sets the phone's session as a cookie only this server's pages see and
// no script reads, and sends the phone to the remote's page.
Response sessionGranted(const QByteArray &session)
{
    return {303, "text/plain; charset=utf-8", {},
            "Location: /\r\nSet-Cookie: " + QByteArray(SessionCookie) + '=' + session
                + "; HttpOnly; SameSite=Strict; Path=/\r\n"};
}

Response refusalFor(HttpRequest::Outcome outcome)
{
    switch (outcome) {
    case HttpRequest::Outcome::HeadersTooLarge: return plain(431);
    case HttpRequest::Outcome::BodyTooLarge: return plain(413);
    case HttpRequest::Outcome::MethodNotAllowed: return plain(405);
    default: return plain(400);
    }
}

QString peerOf(const QTcpSocket *socket)
{
    return socket->peerAddress().toString();
}

bool isWebSocketUpgrade(const HttpRequest &request)
{
    return request.header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0
        && request.header("connection").toLower().contains("upgrade");
}

std::optional<RemoteCommand> commandOf(const QString &message)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QString name = object.value(QLatin1String("command")).toString();
    static const QHash<QString, RemoteCommand::Kind> kinds = {
        {QStringLiteral("next"), RemoteCommand::Kind::Next},   {QStringLiteral("back"), RemoteCommand::Kind::Back},
        {QStringLiteral("black"), RemoteCommand::Kind::Black}, {QStringLiteral("white"), RemoteCommand::Kind::White},
        {QStringLiteral("goto"), RemoteCommand::Kind::GoTo},
    };
    const auto kind = kinds.constFind(name);
    if (kind == kinds.cend())
        return std::nullopt;
    RemoteCommand command{*kind, 0};
    if (command.kind == RemoteCommand::Kind::GoTo) {
        const QJsonValue slide = object.value(QLatin1String("slide"));
        const double number = slide.toDouble(-1);
        if (!slide.isDouble() || number != std::floor(number) || number < 1 || number > 100000)
            return std::nullopt;
        command.slide = int(number);
    }
    return command;
}

} // namespace

RemoteHttpServer::RemoteHttpServer(AccessGuard::Clock clock, QObject *parent)
    : QObject(parent)
    , m_guard(std::move(clock))
    , m_sockets(QStringLiteral("Voskhorn remote"), QWebSocketServer::NonSecureMode)
{
    m_server.setMaxPendingConnections(MaxConnections);
    connect(&m_server, &QTcpServer::newConnection, this, &RemoteHttpServer::takeConnections);
    connect(&m_sockets, &QWebSocketServer::newConnection, this, &RemoteHttpServer::takePhones);
}

RemoteHttpServer::~RemoteHttpServer()
{
    closePhones();
    m_server.close();
}

QStringList RemoteHttpServer::candidateAddresses() const
{
    QStringList addresses;
    for (const QHostAddress &address : LocalAddresses::ofThisMachine())
        addresses.append(address.toString());
    return addresses;
}

bool RemoteHttpServer::listen(const QString &address, RemoteListener &listener)
{
    m_listener = &listener;
    m_server.close();
    m_address = QHostAddress(address);
    if (m_address.isNull() || !m_server.listen(m_address, 0)) {
        m_error = m_address.isNull() ? QStringLiteral("not an address: %1").arg(address) : m_server.errorString();
        return false;
    }
    m_error.clear();
    return true;
}

QString RemoteHttpServer::newPairingLink()
{
    return QStringLiteral("http://%1:%2/pair?code=%3")
        .arg(m_address.toString())
        .arg(port())
        .arg(QString::fromLatin1(m_guard.newPairingCode()));
}

QImage RemoteHttpServer::qrCode(const QString &text) const
{
    return QrImage::of(text);
}

void RemoteHttpServer::publishState(const QByteArray &json)
{
    m_state = json;
    m_stateObject = QJsonDocument::fromJson(json).object();
    const QString text = QString::fromUtf8(json);
    for (const QPointer<QWebSocket> &phone : std::as_const(m_phones)) {
        if (phone)
            phone->sendTextMessage(text);
    }
}

void RemoteHttpServer::publishPicture(int slideIndex, const QByteArray &jpeg)
{
    m_pictureOrder.removeOne(slideIndex);
    m_pictureOrder.append(slideIndex);
    m_pictures.insert(slideIndex, jpeg);
    while (m_pictureOrder.size() > MaxPicturesKept)
        m_pictures.remove(m_pictureOrder.takeFirst());
    const QList<QPointer<QTcpSocket>> waiting = m_waitingForPicture.take(slideIndex);
    for (const QPointer<QTcpSocket> &socket : waiting) {
        if (!socket)
            continue;
        send(socket, jpeg.isEmpty() ? plain(404) : Response{200, "image/jpeg", jpeg, {}});
        release(socket);
    }
}

void RemoteHttpServer::forgetPictures()
{
    m_pictures.clear();
    m_pictureOrder.clear();
}

void RemoteHttpServer::acceptWaitingPhone(bool accept)
{
    QPointer<QTcpSocket> socket = m_waitingPairing;
    m_waitingPairing.clear();
    if (!accept || !m_guard.hasWaiting()) {
        m_guard.refuseWaiting();
        send(socket, plain(403));
        return;
    }
    // The phone paired before loses its session and its sockets.
    closePhones();
    const QByteArray session = m_guard.acceptWaiting();
    send(socket, sessionGranted(session));
    if (socket)
        release(socket);
    if (m_listener)
        m_listener->phonePaired();
}

void RemoteHttpServer::disconnectAll()
{
    m_guard.disconnectAll();
    if (m_waitingPairing)
        send(m_waitingPairing, plain(403));
    m_waitingPairing.clear();
    closePhones();
}

void RemoteHttpServer::closePhones()
{
    const QList<QPointer<QWebSocket>> phones = std::exchange(m_phones, {});
    for (const QPointer<QWebSocket> &phone : phones) {
        if (phone)
            phone->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("disconnected"));
    }
}

void RemoteHttpServer::takeConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly).size() > MaxConnections) {
            socket->abort();
            continue;
        }
        socket->setReadBufferSize(ReadBufferBytes);
        auto *deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        deadline->setInterval(RequestDeadlineMs);
        connect(deadline, &QTimer::timeout, socket, &QTcpSocket::abort);
        socket->setProperty(DeadlineProperty, QVariant::fromValue<QObject *>(deadline));
        deadline->start();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequests(socket); });
    }
}

void RemoteHttpServer::restartDeadline(QTcpSocket *socket)
{
    if (auto *deadline = qobject_cast<QTimer *>(socket->property(DeadlineProperty).value<QObject *>()))
        deadline->start();
}

void RemoteHttpServer::hold(QTcpSocket *socket)
{
    socket->setProperty(WaitingProperty, true);
}

void RemoteHttpServer::release(QTcpSocket *socket)
{
    socket->setProperty(WaitingProperty, false);
    restartDeadline(socket);
    readRequests(socket);
}

void RemoteHttpServer::readRequests(QTcpSocket *socket)
{
    // One request at a time: a connection waiting for its answer sends
    // nothing more until it has it.
    while (socket->state() == QAbstractSocket::ConnectedState && !socket->property(WaitingProperty).toBool()) {
        const QByteArray buffer = socket->peek(socket->bytesAvailable());
        HttpRequest request;
        const HttpRequest::Outcome outcome = HttpRequest::parse(buffer, request);
        if (outcome == HttpRequest::Outcome::Incomplete) {
            if (buffer.size() >= ReadBufferBytes)
                send(socket, plain(413));
            return;
        }
        if (outcome != HttpRequest::Outcome::Complete) {
            socket->readAll();
            send(socket, refusalFor(outcome));
            return;
        }
        if (request.path == "/socket" && isWebSocketUpgrade(request)) {
            answer(socket, request);
            return;
        }
        socket->read(request.length);
        answer(socket, request);
        if (!socket->property(WaitingProperty).toBool())
            restartDeadline(socket);
    }
}

bool RemoteHttpServer::isOurHost(const HttpRequest &request) const
{
    // A page elsewhere that makes a browser send requests here under
    // another host name (DNS rebinding), or opens the socket from its own
    // origin, is refused.
    const QByteArray host = (m_address.toString() + QLatin1Char(':') + QString::number(port())).toLatin1();
    if (request.header("host") != host)
        return false;
    const QByteArray origin = request.header("origin");
    return origin.isEmpty() || origin == "http://" + host;
}

void RemoteHttpServer::answer(QTcpSocket *socket, const HttpRequest &request)
{
    const QString address = peerOf(socket);
    // An address that failed too often may guess no more codes for a
    // while; the paired phone's own requests still pass, so a guesser
    // behind the same address cannot lock the lecturer out.
    const bool blocked = m_guard.isBlocked(address);
    if (!isOurHost(request)) {
        socket->readAll();
        return send(socket, plain(403));
    }
    if (request.path == "/pair") {
        if (!blocked)
            return answerPairing(socket, address, request);
        socket->readAll();
        return send(socket, plain(429));
    }
    if (!m_guard.admits(address, request.cookie(SessionCookie))) {
        socket->readAll();
        return send(socket, plain(blocked ? 429 : 403));
    }
    if (request.path == "/socket")
        return isWebSocketUpgrade(request) ? upgrade(socket) : send(socket, plain(400));
    for (const PageFile &file : PageFiles) {
        if (request.path == file.path) {
            QFile resource(QString::fromLatin1(file.resource));
            resource.open(QIODevice::ReadOnly);
            return send(socket, Response{200, file.type, resource.readAll(), {}});
        }
    }
    if (request.path == "/state")
        return send(socket, Response{200, "application/json", m_state, {}});
    if (request.path == "/notes") {
        QJsonObject notes;
        for (const char *key : {"notes", "nextNotes"})
            notes.insert(QLatin1String(key), m_stateObject.value(QLatin1String(key)));
        return send(socket, Response{200, "application/json", QJsonDocument(notes).toJson(QJsonDocument::Compact), {}});
    }
    if (request.path.startsWith("/picture/"))
        return answerPicture(socket, QByteArrayView(request.path).sliced(9));
    send(socket, plain(404));
}

void RemoteHttpServer::answerPairing(QTcpSocket *socket, const QString &address, const HttpRequest &request)
{
    const AccessGuard::PairingAnswer answer = m_guard.pair(address, request.query.value("code"));
    switch (answer.outcome) {
    case AccessGuard::Pairing::Refused:
        return send(socket, plain(403));
    case AccessGuard::Pairing::Paired:
        closePhones();
        send(socket, sessionGranted(answer.session));
        if (m_listener)
            m_listener->phonePaired();
        return;
    case AccessGuard::Pairing::Waiting:
        // The answer waits for the lecturer; an earlier phone waiting is
        // refused.
        if (m_waitingPairing)
            send(m_waitingPairing, plain(403));
        m_waitingPairing = socket;
        // The lecturer may take a while to answer.
        hold(socket);
        if (auto *deadline = qobject_cast<QTimer *>(socket->property(DeadlineProperty).value<QObject *>()))
            deadline->stop();
        if (m_listener)
            m_listener->phoneWaiting(address);
        return;
    }
}

void RemoteHttpServer::answerPicture(QTcpSocket *socket, QByteArrayView number)
{
    bool valid = number.size() <= 5 && !number.isEmpty();
    const int index = valid ? number.toInt(&valid) : -1;
    if (!valid || index < 0 || QByteArray::number(index) != number)
        return send(socket, plain(404));
    const auto kept = m_pictures.constFind(index);
    if (kept != m_pictures.cend())
        return send(socket, kept->isEmpty() ? plain(404) : Response{200, "image/jpeg", *kept, {}});
    m_waitingForPicture[index].append(socket);
    hold(socket);
    if (m_listener)
        m_listener->pictureWanted(index);
}

void RemoteHttpServer::upgrade(QTcpSocket *socket)
{
    // The opening request stays unread: Qt's WebSocket server reads and
    // answers it.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (auto *deadline = qobject_cast<QTimer *>(socket->property(DeadlineProperty).value<QObject *>()))
        delete deadline;
    socket->setReadBufferSize(0);
    m_sockets.handleConnection(socket);
}

void RemoteHttpServer::takePhones()
{
    while (QWebSocket *phone = m_sockets.nextPendingConnection()) {
        phone->setParent(this);
        phone->setMaxAllowedIncomingMessageSize(MaxCommandBytes);
        phone->setMaxAllowedIncomingFrameSize(MaxCommandBytes);
        connect(phone, &QWebSocket::textMessageReceived, this, &RemoteHttpServer::takeCommand);
        connect(phone, &QWebSocket::binaryMessageReceived, phone, [phone] {
            phone->close(QWebSocketProtocol::CloseCodeDatatypeNotSupported);
        });
        connect(phone, &QWebSocket::disconnected, phone, &QObject::deleteLater);
        m_phones.removeAll(nullptr);
        m_phones.append(phone);
        phone->sendTextMessage(QString::fromUtf8(m_state));
    }
}

void RemoteHttpServer::takeCommand(const QString &message)
{
    const std::optional<RemoteCommand> command = commandOf(message);
    if (command && m_listener)
        m_listener->commandReceived(*command);
}
