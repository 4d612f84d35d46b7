/*
 * Serves the phone remote over HTTP on one address. HttpConnections reads each request and passes
 * it to answer, which checks the Host and Origin headers, then either pairs through AccessGuard or
 * requires the session cookie before serving pages, state, notes or pictures. An admitted socket
 * request is handed to QWebSocketServer, and takePhones then keeps the resulting sockets in
 * m_phones. A picture that is not kept, and a pairing that waits for the lecturer, each hold their
 * connection open until publishPicture or acceptWaitingPhone answers it. listen must come before
 * newPairingLink and isOurHost, since both use the address and port that it sets.
 */
#include "remote/remotehttpserver.h"

#include "remote/httprequest.h"
#include "remote/httpresponse.h"
#include "remote/localaddresses.h"
#include "remote/phonecommand.h"
#include "remote/qrimage.h"

#include <QFile>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QWebSocket>

#include <optional>

namespace {

// At most this many pictures stay cached; publishPicture drops the one published longest ago
// beyond it.
constexpr int MaxPicturesKept = 12;
constexpr char SessionCookie[] = "session";
constexpr char SocketPath[] = "/socket";

// Ties a request path to the resource file it serves and the Content-Type it is sent with.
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

void send(QTcpSocket *socket, const HttpResponse &response)
{
    response.sendTo(socket);
}

HttpResponse plain(int status)
{
    return HttpResponse::plain(status);
}

// A slide without a picture for the phone has none to send.
HttpResponse pictureAnswer(const QByteArray &jpeg)
{
    // An empty JPEG answers 404, and it is cached like any other, so later requests for that slide
    // get 404 without asking the listener again.
    return jpeg.isEmpty() ? plain(404) : HttpResponse{200, "image/jpeg", jpeg, {}};
}

// Sets the phone's session as a cookie only this server's pages see and
// no script reads, and sends the phone to the remote's page.
HttpResponse sessionGranted(const QByteArray &session)
{
    // The fourth field carries extra header lines, each ending in CRLF: a Location back to the
    // page and the session cookie.
    return {303, "text/plain; charset=utf-8", {},
            "Location: /\r\nSet-Cookie: " + QByteArray(SessionCookie) + '=' + session
                + "; HttpOnly; SameSite=Strict; Path=/\r\n"};
}

QString peerOf(const QTcpSocket *socket)
{
    return socket->peerAddress().toString();
}

} // namespace

// Parsed requests go to answer; the TCP server's backlog is capped to what HttpConnections
// accepts.
RemoteHttpServer::RemoteHttpServer(AccessGuard::Clock clock, QObject *parent)
    : QObject(parent)
    , m_guard(std::move(clock))
    , m_connections(SocketPath, [this](QTcpSocket *socket, const HttpRequest &request) { answer(socket, request); })
    , m_sockets(QStringLiteral("Voskhorn remote"), QWebSocketServer::NonSecureMode)
{
    m_server.setMaxPendingConnections(HttpConnections::MaxConnections);
    connect(&m_server, &QTcpServer::newConnection, this, [this] { m_connections.takeFrom(m_server); });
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

// Any earlier listening stops first. Port 0 lets the system pick a free port, which port() then
// reports. The listener is stored even when listening fails.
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

// Each call asks AccessGuard for a fresh code, so the link embeds the current address, the chosen
// port and that code.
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

// The raw bytes are kept for /state and for each new WebSocket, and the parsed object for /notes;
// every open phone gets the text at once.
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

// Moving the index to the end keeps m_pictureOrder ordered by publication. For example, publishing
// a 13th slide evicts the first in the order, leaving 12.
void RemoteHttpServer::publishPicture(int slideIndex, const QByteArray &jpeg)
{
    m_pictureOrder.removeOne(slideIndex);
    m_pictureOrder.append(slideIndex);
    m_pictures.insert(slideIndex, jpeg);
    while (m_pictureOrder.size() > MaxPicturesKept)
        m_pictures.remove(m_pictureOrder.takeFirst());
    // take removes the waiting list, so each held socket is answered once and then given back to
    // HttpConnections.
    const QList<QPointer<QTcpSocket>> waiting = m_waitingForPicture.take(slideIndex);
    for (const QPointer<QTcpSocket> &socket : waiting) {
        if (!socket)
            continue;
        send(socket, pictureAnswer(jpeg));
        m_connections.release(socket);
    }
}

void RemoteHttpServer::forgetPictures()
{
    m_pictures.clear();
    m_pictureOrder.clear();
}

// The waiting socket is taken and cleared first, so a second call finds no one waiting. Refusal,
// or the guard no longer having a phone waiting, answers 403.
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
        m_connections.release(socket);
    if (m_listener)
        m_listener->phonePaired();
}

// A phone still waiting for the lecturer is refused too, so no held socket outlives the sessions.
void RemoteHttpServer::disconnectAll()
{
    m_guard.disconnectAll();
    if (m_waitingPairing)
        send(m_waitingPairing, plain(403));
    m_waitingPairing.clear();
    closePhones();
}

// The list is emptied before any socket closes, so states published afterwards reach no closed
// phone.
void RemoteHttpServer::closePhones()
{
    const QList<QPointer<QWebSocket>> phones = std::exchange(m_phones, {});
    for (const QPointer<QWebSocket> &phone : phones) {
        if (phone)
            phone->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("disconnected"));
    }
}

// Host must equal exactly the listening "address:port" text; an Origin, when sent, must be that
// same host over http.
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

// The blocked check is taken before anything else. Every refusal drains what is still unread on
// the socket before answering.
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
    // Pairing skips the session check, since the phone has no session yet; a blocked address gets
    // 429 here.
    if (request.path == "/pair") {
        if (!blocked)
            return answerPairing(socket, address, request);
        socket->readAll();
        return send(socket, plain(429));
    }
    // Without an admitted session, 429 tells a blocked address to wait and 403 refuses the rest.
    if (!m_guard.admits(address, request.cookie(SessionCookie))) {
        socket->readAll();
        return send(socket, plain(blocked ? 429 : 403));
    }
    if (request.path == SocketPath)
        return request.isWebSocketUpgrade() ? upgrade(socket) : send(socket, plain(400));
    for (const PageFile &file : PageFiles) {
        if (request.path == file.path) {
            QFile resource(QString::fromLatin1(file.resource));
            resource.open(QIODevice::ReadOnly);
            return send(socket, HttpResponse{200, file.type, resource.readAll(), {}});
        }
    }
    if (request.path == "/state")
        return send(socket, HttpResponse{200, "application/json", m_state, {}});
    // Only the two notes fields of the last published state are returned.
    if (request.path == "/notes") {
        QJsonObject notes;
        for (const char *key : {"notes", "nextNotes"})
            notes.insert(QLatin1String(key), m_stateObject.value(QLatin1String(key)));
        const QByteArray json = QJsonDocument(notes).toJson(QJsonDocument::Compact);
        return send(socket, HttpResponse{200, "application/json", json, {}});
    }
    // Nine bytes are dropped, the length of "/picture/", which leaves the slide number.
    if (request.path.startsWith("/picture/"))
        return answerPicture(socket, QByteArrayView(request.path).sliced(9));
    send(socket, plain(404));
}

// Paired replaces any earlier phone's sockets before granting the cookie. Refused answers 403.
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
        m_connections.holdWithoutDeadline(socket);
        if (m_listener)
            m_listener->phoneWaiting(address);
        return;
    }
}

// The number must be 1 to 5 digits and read back identically. For example, "007" reads as 7, which
// prints "7", so it gets 404; "+5" fails the same way.
void RemoteHttpServer::answerPicture(QTcpSocket *socket, QByteArrayView number)
{
    bool valid = number.size() <= 5 && !number.isEmpty();
    const int index = valid ? number.toInt(&valid) : -1;
    if (!valid || index < 0 || QByteArray::number(index) != number)
        return send(socket, plain(404));
    const auto kept = m_pictures.constFind(index);
    if (kept != m_pictures.cend())
        return send(socket, pictureAnswer(*kept));
    // Every request for a slide that is not cached calls pictureWanted, even when another request
    // for it already waits.
    m_waitingForPicture[index].append(socket);
    m_connections.hold(socket);
    if (m_listener)
        m_listener->pictureWanted(index);
}

// The socket leaves HttpConnections' care before Qt takes it.
void RemoteHttpServer::upgrade(QTcpSocket *socket)
{
    // The opening request stays unread: Qt's WebSocket server reads and
    // answers it.
    m_connections.handOver(socket);
    m_sockets.handleConnection(socket);
}

// Each new phone is parented to the server and limited to 512-byte messages. Binary messages close
// it, and it deletes itself on disconnect. Dead entries are pruned before it is added, and it
// receives the current state at once.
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

// Messages that PhoneCommand::read rejects are dropped without an answer.
void RemoteHttpServer::takeCommand(const QString &message)
{
    const std::optional<RemoteCommand> command = PhoneCommand::read(message);
    if (command && m_listener)
        m_listener->commandReceived(*command);
}
