/*
 * Exercises the remote-control HTTP and WebSocket server end to end over the loop-back address.
 * Each test builds a PairedServer, which starts the server with a clock the test controls, pairs
 * one phone through /pair and keeps that phone's session cookie. Requests go out as raw bytes
 * through RawHttp, so malformed, oversized and hostile input reaches the server unchanged, and
 * answers are judged by status code and headers. RecordingListener stands in for the lecture side
 * and records what reached it. Time limits such as code lifetime and address blocking are crossed
 * by advancing PairedServer::now instead of waiting. The last tests call LocalAddresses and
 * AccessGuard directly.
 */
#include "remote/accessguard.h"
#include "remote/remotehttpserver.h"
#include "remote/localaddresses.h"
#include "rawhttp.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>

namespace {

// Each override only appends or counts, so a test can wait with QTRY on these members and then
// inspect what the server passed to the lecture side, in arrival order.
struct RecordingListener : RemoteListener
{
    // Commands in the order the server delivered them; tests read front() as the first handled
    // message.
    QList<RemoteCommand> commands;
    QList<int> picturesWanted;
    // Successful pairings; the PairedServer constructor's own pairing makes this 1 before any test
    // code runs.
    int paired = 0;
    // Addresses of phones that asked to pair while another phone was paired; each waits for
    // acceptWaitingPhone.
    QStringList waiting;

    void commandReceived(const RemoteCommand &command) override { commands.append(command); }
    void pictureWanted(int slideIndex) override { picturesWanted.append(slideIndex); }
    void phonePaired() override { ++paired; }
    void phoneWaiting(const QString &address) override { waiting.append(address); }
};

// A server on the loop-back address with a clock the test moves, and a
// phone paired to it.
struct PairedServer
{
    PairedServer()
    {
        server.listen(QStringLiteral("127.0.0.1"), listener);
        host = "127.0.0.1:" + QByteArray::number(server.port());
        cookie = pair().header("Set-Cookie");
        // The cookie's first attribute with the 8-character "session=" prefix cut off; for example
        // "session=ab12; HttpOnly" gives "ab12".
        session = cookie.split(';').value(0).sliced(8);
    }

    QByteArray codeOf(const QString &link) const
    {
        // Converted to Latin-1 bytes so the code can be pasted straight into a raw request line.
        return QUrlQuery(QUrl(link).query()).queryItemValue(QStringLiteral("code")).toLatin1();
    }
    // Asks for a new link each time; a new link voids the code before it, so only the latest code
    // can pair.
    RawHttp pair() { return pairWith(codeOf(server.newPairingLink())); }
    RawHttp pairWith(const QByteArray &code)
    {
        return RawHttp::exchange(server.port(), "GET /pair?code=" + code + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
    }
    RawHttp get(const QByteArray &path, const QByteArray &cookie)
    {
        // The session is sent as given, so tests can pass wrong values such as "wrong".
        return RawHttp::exchange(server.port(), "GET " + path + " HTTP/1.1\r\nHost: " + host
                                                    + "\r\nCookie: session=" + cookie + "\r\n\r\n");
    }
    // Opening: the caller waits for it to connect or close.
    std::unique_ptr<QWebSocket> openSocket(const QByteArray &cookie)
    {
        // Returned before the handshake finishes; the caller must keep the socket alive while it
        // waits on its signals.
        auto socket = std::make_unique<QWebSocket>();
        QNetworkRequest request(QUrl(QStringLiteral("ws://%1/socket").arg(QString::fromLatin1(host))));
        request.setRawHeader("Cookie", "session=" + cookie);
        socket->open(request);
        return socket;
    }

    // Milliseconds the server sees as the current time; tests add AccessGuard limits to it to
    // expire codes and blocks at once.
    qint64 now = 1000;
    // The lambda reads now on every call. Members initialise in declaration order, so now exists
    // before the server, and listener is only handed to the server in the constructor body, after
    // every member is built.
    RemoteHttpServer server{[this] { return now; }};
    RecordingListener listener;
    QByteArray host;
    QByteArray cookie;
    QByteArray session;
};

} // namespace

class TestRemoteServer : public QObject
{
    Q_OBJECT

private slots:
    void answersEachRequest_data();
    void answersEachRequest();
    void pairingCodeWorksOnceAndExpires();
    void refusesAnAddressAfterTenFailures();
    void secondPhoneWaitsForTheLecturer();
    void socketCarriesCommandsAndState_data();
    void socketCarriesCommandsAndState();
    void disconnectEndsTheSession();
    void picturesWaitForTheLecture();
    void garbageLeavesTheServerAnswering();
    void ranksLocalAddressesFirst_data();
    void ranksLocalAddressesFirst();
    void comparesCodesWhole_data();
    void comparesCodesWhole();
};

// Each row pairs a raw request with the status it must get; the test replaces the {HOST} and
// {SESSION} placeholders before sending.
void TestRemoteServer::answersEachRequest_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");

    // {HOST} and {SESSION} stand for the server's and the paired phone's.
    const QByteArray good = "Host: {HOST}\r\nCookie: session={SESSION}\r\n\r\n";
    QTest::newRow("page") << "GET / HTTP/1.1\r\n" + good << 200;
    QTest::newRow("script") << "GET /remote.js HTTP/1.1\r\n" + good << 200;
    QTest::newRow("state") << "GET /state HTTP/1.1\r\n" + good << 200;
    QTest::newRow("notes") << "GET /notes HTTP/1.1\r\n" + good << 200;
    QTest::newRow("unknown path") << "GET /secret HTTP/1.1\r\n" + good << 404;
    // Only a plain decimal picture number is routed; a sign or a leading zero yields 404, not 400.
    QTest::newRow("picture number with a sign") << "GET /picture/-1 HTTP/1.1\r\n" + good << 404;
    QTest::newRow("picture number with a zero ahead") << "GET /picture/01 HTTP/1.1\r\n" + good << 404;
    // A valid session alone does not open /socket; without an Upgrade header the request is
    // malformed.
    QTest::newRow("socket without upgrade") << "GET /socket HTTP/1.1\r\n" + good << 400;

    // Each protected path, /pair included, answers 403 both with no cookie and with a well-formed
    // but wrong session.
    for (const char *path : {"/", "/remote.js", "/state", "/notes", "/picture/0", "/pair"}) {
        QTest::addRow("%s without session", path) << "GET " + QByteArray(path) + " HTTP/1.1\r\nHost: {HOST}\r\n\r\n" << 403;
        QTest::addRow("%s with a wrong session", path)
            << "GET " + QByteArray(path) + " HTTP/1.1\r\nHost: {HOST}\r\nCookie: session=00112233445566778899aabbccddeeff\r\n\r\n"
            << 403;
    }
    // A complete upgrade handshake without a cookie still gets 403, so the session check comes
    // before any upgrade.
    QTest::newRow("socket without session")
        << QByteArray("GET /socket HTTP/1.1\r\nHost: {HOST}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
        << 403;
    // A foreign Origin is refused even though the row carries the paired phone's valid session.
    QTest::newRow("socket from another site")
        << "GET /socket HTTP/1.1\r\nOrigin: http://example.org\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" + good
        << 403;
    // A Host header other than the server's own address is refused even with a valid session.
    QTest::newRow("another host name") << QByteArray("GET / HTTP/1.1\r\nHost: attacker.example:80\r\nCookie: session={SESSION}\r\n\r\n") << 403;

    // Path tricks are rejected as 400 before routing, the percent-encoded dots included.
    QTest::newRow("parent folder") << "GET /../etc/passwd HTTP/1.1\r\n" + good << 400;
    QTest::newRow("escaped parent folder") << "GET /%2e%2e/etc/passwd HTTP/1.1\r\n" + good << 400;
    QTest::newRow("double slash") << "GET //etc/passwd HTTP/1.1\r\n" + good << 400;
    QTest::newRow("absolute address") << "GET http://evil/ HTTP/1.1\r\n" + good << 400;
    QTest::newRow("query with escapes") << "GET /state?a=%00 HTTP/1.1\r\n" + good << 400;
    // Only HTTP/1.1 is accepted.
    QTest::newRow("old protocol") << "GET / HTTP/1.0\r\n" + good << 400;
    // The request ends with bare LF line breaks; the trailing CR LF pair makes it look complete so
    // an answer comes at once.
    QTest::newRow("bare line feeds") << QByteArray("GET / HTTP/1.1\nHost: {HOST}\nCookie: session={SESSION}\n\n\r\n\r\n") << 400;
    QTest::newRow("no host") << QByteArray("GET / HTTP/1.1\r\nCookie: session={SESSION}\r\n\r\n") << 400;
    // good already carries a Host header, so this row sends Host twice.
    QTest::newRow("header twice") << "GET / HTTP/1.1\r\nHost: {HOST}\r\n" + good << 400;
    QTest::newRow("control character in a header") << "GET / HTTP/1.1\r\nX-A: a\x01z\r\n" + good << 400;
    QTest::newRow("chunked body") << "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n" + good << 400;
    QTest::newRow("post") << "POST / HTTP/1.1\r\n" + good << 405;
    QTest::newRow("delete") << "DELETE / HTTP/1.1\r\n" + good << 405;
    // A 9000-byte header line, 50 extra headers, a 100000-byte declared body and a negative length
    // each cross a different limit and get their own status.
    QTest::newRow("oversized headers") << "GET / HTTP/1.1\r\nX-Pad: " + QByteArray(9000, 'a') + "\r\n" + good << 431;
    QTest::newRow("too many headers") << "GET / HTTP/1.1\r\n" + QByteArray("X-A: b\r\n").repeated(50) + good << 431;
    QTest::newRow("oversized body") << "GET / HTTP/1.1\r\nContent-Length: 100000\r\n" + good << 413;
    QTest::newRow("negative body") << "GET / HTTP/1.1\r\nContent-Length: -1\r\n" + good << 400;
    // No blank line ever ends these headers; the server must answer 431 once its buffer passes the
    // limit instead of waiting for the end.
    QTest::newRow("endless headers") << "GET / HTTP/1.1\r\nX-Pad: " + QByteArray(20000, 'a') << 431;
}

void TestRemoteServer::answersEachRequest()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    PairedServer paired;
    QVERIFY(!paired.session.isEmpty());
    request.replace("{HOST}", paired.host).replace("{SESSION}", paired.session);

    const RawHttp answer = RawHttp::exchange(paired.server.port(), request);

    QCOMPARE(answer.status, status);
    // Every successful answer must also forbid caching and restrict content to its own origin.
    if (status == 200) {
        QCOMPARE(answer.header("Cache-Control"), QByteArray("no-store"));
        QVERIFY(answer.header("Content-Security-Policy").contains("default-src 'self'"));
    }
}

void TestRemoteServer::pairingCodeWorksOnceAndExpires()
{
    PairedServer paired;
    QCOMPARE(paired.listener.paired, 1);
    QVERIFY(paired.cookie.contains("HttpOnly"));
    QVERIFY(paired.cookie.contains("SameSite=Strict"));
    QCOMPARE(paired.session.size(), 32);
    // Ends the constructor's session so the next pairing is not queued behind a paired phone, as
    // in secondPhoneWaitsForTheLecturer.
    paired.server.disconnectAll();

    const QByteArray code = paired.codeOf(paired.server.newPairingLink());
    QCOMPARE(code.size(), 32);
    // Exactly one lifetime after the code was made, it is already refused.
    paired.now += AccessGuard::PairingLifetimeMs;
    QCOMPARE(paired.pairWith(code).status, 403);

    // A new code makes the one before it useless.
    const QByteArray older = paired.codeOf(paired.server.newPairingLink());
    const QByteArray fresh = paired.codeOf(paired.server.newPairingLink());
    QCOMPARE(paired.pairWith(older).status, 403);
    // A successful pairing answers 303 and reports itself to the listener.
    QCOMPARE(paired.pairWith(fresh).status, 303);
    QCOMPARE(paired.listener.paired, 2);
    paired.server.disconnectAll();
    // Even after the session ends, the used code stays refused: each code pairs once.
    QCOMPARE(paired.pairWith(fresh).status, 403);
}

void TestRemoteServer::refusesAnAddressAfterTenFailures()
{
    PairedServer paired;
    // Each failure below the threshold is an ordinary 403; the next one from the same address gets
    // 429, and so does pairing.
    for (int i = 0; i < AccessGuard::FailuresBeforeBlock; ++i)
        QCOMPARE(paired.get("/", "wrong").status, 403);

    QCOMPARE(paired.get("/", "wrong").status, 429);
    QCOMPARE(paired.pair().status, 429);
    // The paired phone behind the same address goes on.
    QCOMPARE(paired.get("/", paired.session).status, 200);
    // After BlockMs the address is back to ordinary 403 answers.
    paired.now += AccessGuard::BlockMs;
    QCOMPARE(paired.get("/", "wrong").status, 403);
}

void TestRemoteServer::secondPhoneWaitsForTheLecturer()
{
    PairedServer paired;
    // Uses a raw socket so the pairing request can be sent now and its answer read later, after
    // the lecturer decides.
    const auto ask = [&paired] {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QStringLiteral("127.0.0.1"), paired.server.port());
        socket->waitForConnected(5000);
        socket->write("GET /pair?code=" + paired.codeOf(paired.server.newPairingLink()) + " HTTP/1.1\r\nHost: "
                      + paired.host + "\r\n\r\n");
        return socket;
    };

    auto refused = ask();
    QTRY_COMPARE(paired.listener.waiting.size(), 1);
    // A refused phone gets 403 and the phone already paired keeps working.
    paired.server.acceptWaitingPhone(false);
    QCOMPARE(RawHttp::readAnswer(*refused).status, 403);
    QCOMPARE(paired.get("/", paired.session).status, 200);

    auto accepted = ask();
    QTRY_COMPARE(paired.listener.waiting.size(), 2);
    // On acceptance the newcomer gets 303 and a session of its own, and the first phone's session
    // stops working: one phone is paired at a time.
    paired.server.acceptWaitingPhone(true);
    const RawHttp answer = RawHttp::readAnswer(*accepted);
    QCOMPARE(answer.status, 303);
    const QByteArray second = answer.header("Set-Cookie").split(';').value(0).sliced(8);
    QCOMPARE(paired.get("/", second).status, 200);
    QCOMPARE(paired.get("/", paired.session).status, 403);
}

void TestRemoteServer::socketCarriesCommandsAndState_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slide");

    QTest::newRow("next") << R"({"command":"next"})" << int(RemoteCommand::Kind::Next) << 0;
    QTest::newRow("back") << R"({"command":"back"})" << int(RemoteCommand::Kind::Back) << 0;
    QTest::newRow("black") << R"({"command":"black"})" << int(RemoteCommand::Kind::Black) << 0;
    QTest::newRow("white") << R"({"command":"white"})" << int(RemoteCommand::Kind::White) << 0;
    QTest::newRow("go to") << R"({"command":"goto","slide":7})" << int(RemoteCommand::Kind::GoTo) << 7;
    // -1: nothing reaches the lecture; -2: and the socket is closed.
    QTest::newRow("not JSON") << "next" << -1 << 0;
    QTest::newRow("array") << R"(["next"])" << -1 << 0;
    QTest::newRow("unknown command") << R"({"command":"quit"})" << -1 << 0;
    QTest::newRow("go to nowhere") << R"({"command":"goto"})" << -1 << 0;
    // Slide numbers start at 1 and must be JSON integers; 0, fractions and text are dropped.
    QTest::newRow("go to slide 0") << R"({"command":"goto","slide":0})" << -1 << 0;
    QTest::newRow("go to a fraction") << R"({"command":"goto","slide":1.5})" << -1 << 0;
    QTest::newRow("go to a text") << R"({"command":"goto","slide":"3"})" << -1 << 0;
    // A message of over 2000 characters closes the socket outright (kind -2).
    QTest::newRow("oversized") << R"({"command":"next","pad":")" + QString(2000, QLatin1Char('x')) + R"("})" << -2 << 0;
}

void TestRemoteServer::socketCarriesCommandsAndState()
{
    QFETCH(QString, message);
    QFETCH(int, kind);
    QFETCH(int, slide);
    PairedServer paired;
    // Published before the socket opens, so the first message the phone gets is the current state.
    paired.server.publishState(R"({"slide":1})");
    auto socket = paired.openSocket(paired.session);
    QSignalSpy received(socket.get(), &QWebSocket::textMessageReceived);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral(R"({"slide":1})"));

    socket->sendTextMessage(message);
    if (kind == -2) {
        QTRY_COMPARE(socket->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(paired.listener.commands.isEmpty());
        return;
    }
    // A command sent after it marks that the message was handled.
    socket->sendTextMessage(QStringLiteral(R"({"command":"next"})"));
    QTRY_VERIFY(!paired.listener.commands.isEmpty());
    // For ignored messages only the trailing "next" arrives, so the count is 1 and the added 1
    // makes 2; for valid rows both commands are recorded, for example "go to" leaves GoTo then
    // Next.
    QTRY_COMPARE(paired.listener.commands.size() + (kind < 0 ? 1 : 0), 2);
    if (kind >= 0) {
        QCOMPARE(int(paired.listener.commands.front().kind), kind);
        QCOMPARE(paired.listener.commands.front().slide, slide);
    }

    // Later state is pushed to the open socket without being asked for.
    paired.server.publishState(R"({"slide":2})");
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received.at(1).at(0).toString(), QStringLiteral(R"({"slide":2})"));
}

void TestRemoteServer::disconnectEndsTheSession()
{
    PairedServer paired;
    auto socket = paired.openSocket(paired.session);
    QTRY_COMPARE(socket->state(), QAbstractSocket::ConnectedState);
    QSignalSpy closed(socket.get(), &QWebSocket::disconnected);

    paired.server.disconnectAll();

    QTRY_COMPARE(closed.size(), 1);
    // The old session is refused over HTTP, and a socket opened with it fails instead of
    // connecting.
    QCOMPARE(paired.get("/", paired.session).status, 403);
    auto again = paired.openSocket(paired.session);
    QSignalSpy refused(again.get(), QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error));
    QTRY_VERIFY(!refused.isEmpty());
    QVERIFY(again->state() != QAbstractSocket::ConnectedState);
}

void TestRemoteServer::picturesWaitForTheLecture()
{
    PairedServer paired;
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), paired.server.port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /picture/3 HTTP/1.1\r\nHost: " + paired.host + "\r\nCookie: session=" + paired.session
                 + "\r\n\r\n");
    // The request stays open while the server asks the listener for slide 3.
    QTRY_COMPARE(paired.listener.picturesWanted, QList<int>{3});

    // Publishing answers the pending request with those bytes as image/jpeg.
    paired.server.publishPicture(3, "JPEG");
    const RawHttp answer = RawHttp::readAnswer(socket);
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.header("Content-Type"), QByteArray("image/jpeg"));
    QCOMPARE(answer.body(), QByteArray("JPEG"));
    // Kept: asked again, it comes at once.
    QCOMPARE(paired.get("/picture/3", paired.session).body(), QByteArray("JPEG"));
    // The second request was served from the kept picture without asking the listener again.
    QCOMPARE(paired.listener.picturesWanted.size(), 1);
}

void TestRemoteServer::garbageLeavesTheServerAnswering()
{
    PairedServer paired;
    // A connection that never finishes its request holds up nobody.
    QTcpSocket stalled;
    stalled.connectToHost(QStringLiteral("127.0.0.1"), paired.server.port());
    QVERIFY(stalled.waitForConnected(5000));
    stalled.write("GET / HTTP/1.1\r\nHost: ");

    // The fixed seed makes the 300 mutated requests the same on every run.
    QRandomGenerator random(38);
    const QByteArray sample = "GET /state?code=ab HTTP/1.1\r\nHost: " + paired.host + "\r\nCookie: session=x\r\n\r\n";
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes = sample;
        // The bound is drawn again on every check, so at least one byte and at most eight bytes
        // are replaced at random positions.
        for (int change = 0; change < 1 + int(random.bounded(8)); ++change)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        // Ended, so every request is whole and answered at once.
        bytes += "\r\n\r\n";
        const RawHttp answer = RawHttp::exchange(paired.server.port(), bytes);
        // Any 4xx passes; on failure the answer text is printed.
        QVERIFY2(answer.status >= 400 && answer.status < 500, answer.text.constData());
    }
    // After all the garbage, and with the stalled connection still open, the paired phone is
    // served normally.
    QCOMPARE(paired.get("/state", paired.session).status, 200);
}

void TestRemoteServer::ranksLocalAddressesFirst_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("ranked");

    // Private addresses come first, the public one next and loop-back last; the IPv6 link-local
    // address is dropped.
    QTest::newRow("hall network first")
        << QStringList{"127.0.0.1", "203.0.113.5", "192.168.1.20", "fe80::1"}
        << QStringList{"192.168.1.20", "203.0.113.5", "127.0.0.1"};
    // A 10.x hotspot address ranks ahead of a 169.254 link-local one.
    QTest::newRow("hotspot and link-local")
        << QStringList{"169.254.3.4", "10.42.0.1"} << QStringList{"10.42.0.1", "169.254.3.4"};
    // When only a public address exists, loop-back is put ahead of it.
    QTest::newRow("public alone is never first")
        << QStringList{"203.0.113.5"} << QStringList{"127.0.0.1", "203.0.113.5"};
    // With no addresses at all, loop-back alone is offered.
    QTest::newRow("nothing") << QStringList{} << QStringList{"127.0.0.1"};
}

void TestRemoteServer::ranksLocalAddressesFirst()
{
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, ranked);
    QList<QHostAddress> given;
    for (const QString &address : addresses)
        given.append(QHostAddress(address));
    QStringList result;
    for (const QHostAddress &address : LocalAddresses::ranked(given))
        result.append(address.toString());
    QCOMPARE(result, ranked);
}

void TestRemoteServer::comparesCodesWhole_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("same") << QByteArray("abc") << QByteArray("abc") << true;
    QTest::newRow("prefix") << QByteArray("abc") << QByteArray("ab") << false;
    QTest::newRow("last byte") << QByteArray("abc") << QByteArray("abd") << false;
    // Two empty codes never match.
    QTest::newRow("both empty") << QByteArray() << QByteArray() << false;
}

void TestRemoteServer::comparesCodesWhole()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);
    // Checked in both orders so the result does not depend on argument order.
    QCOMPARE(AccessGuard::sameCode(a, b), same);
    QCOMPARE(AccessGuard::sameCode(b, a), same);
}

QTEST_MAIN(TestRemoteServer)
#include "tst_remoteserver.moc"
