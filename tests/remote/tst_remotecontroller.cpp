/*
 * Tests the phone remote's server at the HTTP and WebSocket level, without a browser.
 * RemoteFixture starts a lecture, turns the remote on with the q key and pairs by sending the
 * pairing link as raw HTTP, keeping the session cookie from the answer; later requests and sockets
 * carry that cookie. The tests move the lecture from either side and read the state pushed over
 * the socket, fetch slide pictures and check their sizes and colours, let the lecturer answer a
 * second pairing, and end the lecture to see the server close.
 */
#include "presentation/presentationfixture.h"
#include "rawhttp.h"

#include "remote/pairingwindow.h"
#include "remote/remotecontroller.h"
#include "platform/twips.h"
#include "slidewindows/picturewindow.h"
#include "slidewindows/slidearea.h"
#include "pictures/imageview.h"
#include "support/mediakinds.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWebSocket>

namespace {

// A lecture of three picture slides, the second with notes, and any slides
// after them (with the files copied into the show folder first), and its
// phone remote turned on (through the server library, as the program does)
// and paired.
struct RemoteFixture
{
    // Files are copied before the show starts, so the added slides find them.
    explicit RemoteFixture(const QStringList &moreSlides = {}, const QStringList &copiedIn = {})
    {
        for (const QString &file : copiedIn)
            QFile::copy(file, show.state.ShowDir + QFileInfo(file).fileName());
        show.writeFile(show.state.ShowDir + QStringLiteral("b.png.notes"), "Say hello.\n");
        show.start(QStringList{show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                               show.addPicture("c.png", Qt::blue)}
                   + moreSlides);
        // The q key turns the remote on; the pairing below puts its code window away again, as
        // qShowsAndPutsAwayTheCode checks.
        show.presentation->takeKey(Qt::Key_Q, QStringLiteral("q"));
        remote = show.starter.remote();
        // Without a remote or link, port, host and session stay empty and the tests fail on their
        // own checks.
        if (!remote || remote->pairingLink().isEmpty())
            return;
        const QUrl link(remote->pairingLink());
        port = quint16(link.port());
        host = (link.host() + QLatin1Char(':') + QString::number(port)).toLatin1();
        // Pairing sends an empty cookie; from "Set-Cookie: session=abc; Path=/" the first part is
        // "session=abc", and dropping its 8 characters "session=" leaves "abc".
        session = request(link.path().toLatin1() + '?' + link.query().toLatin1(), {})
                      .header("Set-Cookie")
                      .split(';')
                      .value(0)
                      .sliced(8);
    }

    RawHttp request(const QByteArray &target, const QByteArray &cookie)
    {
        // The cookie header is sent on every request, even when empty or wrong such as "nobody".
        return RawHttp::exchange(port, "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nCookie: session="
                                           + cookie + "\r\n\r\n");
    }

    std::unique_ptr<QWebSocket> openSocket()
    {
        auto socket = std::make_unique<QWebSocket>();
        // The socket opens on the same host and port as the pages, with the session cookie set by
        // hand; open returns at once and callers wait on the socket's signals.
        QNetworkRequest request(QUrl(QStringLiteral("ws://%1/socket").arg(QString::fromLatin1(host))));
        request.setRawHeader("Cookie", "session=" + session);
        socket->open(request);
        return socket;
    }

    PresentationFixture show;
    // Goes null when the controller is deleted, which stopsWithTheLecture waits for.
    QPointer<RemoteController> remote;
    quint16 port = 0;
    QByteArray host;
    QByteArray session;
};

// Reads the first argument of the last message received; the spy must not be empty.
QJsonObject lastState(const QSignalSpy &received)
{
    return QJsonDocument::fromJson(received.constLast().at(0).toString().toUtf8()).object();
}

} // namespace

class TestRemoteController : public QObject
{
    Q_OBJECT

private slots:
    void init() { TimeOfDay::setSource([] { return 36000.0f; }); }
    void cleanup() { TimeOfDay::setSource({}); }

    void qShowsAndPutsAwayTheCode();
    void pushesTheStateAfterEachMove_data();
    void pushesTheStateAfterEachMove();
    void servesSlidePicturesForThePhone();
    void servesEveryPictureKindForThePhone_data();
    void servesEveryPictureKindForThePhone();
    void servesTextSlidesAsDrawn();
    void asksTheLecturerAboutASecondPhone_data();
    void asksTheLecturerAboutASecondPhone();
    void stopsWithTheLecture();
};

// After pairing the code window is hidden; q shows it, a q inside it hides it while the remote
// stays on, and the next q brings a new link.
void TestRemoteController::qShowsAndPutsAwayTheCode()
{
    RemoteFixture fixture;
    QVERIFY(fixture.remote);
    QVERIFY(fixture.remote->isOn());
    PairingWindow *window = fixture.remote->pairingWindow();
    // Paired: the code went away.
    QVERIFY(!fixture.session.isEmpty());
    QVERIFY(!window->isVisible());

    fixture.show.presentation->takeKey(Qt::Key_Q, QStringLiteral("q"));
    QVERIFY(window->isVisible());
    const QString link = fixture.remote->pairingLink();
    QVERIFY(link.startsWith(QStringLiteral("http://")));
    // The address shown on the window leaves out the link's query.
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("address"))->text().contains(QUrl(link).query()));

    QTest::keyClick(window, Qt::Key_Q);
    QVERIFY(!window->isVisible());
    QVERIFY(fixture.remote->isOn());
    fixture.show.presentation->takeKey(Qt::Key_Q, QStringLiteral("q"));
    QVERIFY(window->isVisible());
    QVERIFY(fixture.remote->pairingLink() != link);
}

// Slides are counted from 1, as the phone counts; an empty cover means none.
void TestRemoteController::pushesTheStateAfterEachMove_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<int>("slide");
    QTest::addColumn<QString>("cover");

    // Moves from the phone are its commands; "laptop ..." are made on the
    // laptop and must reach the phone all the same.
    QTest::newRow("next") << QStringList{R"({"command":"next"})"} << 2 << "";
    QTest::newRow("next and back") << QStringList{R"({"command":"next"})", R"({"command":"back"})"} << 1 << "";
    QTest::newRow("go to") << QStringList{R"({"command":"goto","slide":3})"} << 3 << "";
    // Going to slide 9 of 3 changes nothing, so only the white cover then moves the state.
    QTest::newRow("go past the end") << QStringList{R"({"command":"goto","slide":9})", R"({"command":"white"})"} << 1
                                    << "white";
    QTest::newRow("black") << QStringList{R"({"command":"black"})"} << 1 << "black";
    // A second black takes the cover away again.
    QTest::newRow("black twice") << QStringList{R"({"command":"black"})", R"({"command":"black"})"} << 1 << "";
    QTest::newRow("laptop next") << QStringList{"laptop next"} << 2 << "";
    QTest::newRow("laptop white") << QStringList{"laptop white"} << 1 << "white";
}

void TestRemoteController::pushesTheStateAfterEachMove()
{
    QFETCH(QStringList, moves);
    QFETCH(int, slide);
    QFETCH(QString, cover);
    RemoteFixture fixture;
    auto socket = fixture.openSocket();
    QSignalSpy received(socket.get(), &QWebSocket::textMessageReceived);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(lastState(received).value(QLatin1String("slide")).toInt(), 1);
    QCOMPARE(lastState(received).value(QLatin1String("nextNotes")).toString(), QStringLiteral("Say hello.\n"));

    for (const QString &move : moves) {
        const qsizetype before = received.size();
        if (move == QLatin1String("laptop next"))
            fixture.show.presentation->next();
        else if (move == QLatin1String("laptop white"))
            fixture.show.presentation->toggleCover(Qt::white);
        else
            socket->sendTextMessage(move);
        // Only "goto 9" contains a 9; it changes nothing and pushes no state, so waiting for a
        // push would time out.
        if (!move.contains(QLatin1String("9")))
            QTRY_VERIFY(received.size() > before);
    }
    QTRY_COMPARE(lastState(received).value(QLatin1String("cover")).toString(), cover);

    const QJsonObject state = lastState(received);
    QCOMPARE(state.value(QLatin1String("slide")).toInt(), slide);
    // The laptop counts slides from 0, the phone from 1.
    QCOMPARE(fixture.show.state.CurrentSlide + 1, slide);
    QCOMPARE(state.value(QLatin1String("count")).toInt(), 3);
    // The show comes round to its first slide after the last.
    QCOMPARE(state.value(QLatin1String("next")).toInt(), slide % 3 + 1);
    QCOMPARE(state.value(QLatin1String("notes")).toString(), slide == 2 ? QStringLiteral("Say hello.\n") : QString());
}

void TestRemoteController::servesSlidePicturesForThePhone()
{
    RemoteFixture fixture;
    // Pictures are numbered from 0, so /picture/2 is the blue third slide and /picture/3 is past
    // the end of three.
    const RawHttp answer = fixture.request("/picture/2", fixture.session);
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.header("Content-Type"), QByteArray("image/jpeg"));
    const QImage picture = QImage::fromData(answer.body(), "JPEG");
    QCOMPARE(picture.size(), QSize(320, 240));
    // The picture comes as JPEG, so blue is allowed to be off by up to 7.
    QVERIFY(qAbs(picture.pixelColor(5, 5).blue() - 255) < 8);
    QCOMPARE(fixture.request("/picture/3", fixture.session).status, 404);
    // A wrong cookie is refused even for a picture that exists.
    QCOMPARE(fixture.request("/picture/2", "nobody").status, 403);
}

void TestRemoteController::servesEveryPictureKindForThePhone_data()
{
    MediaKinds::addPictureRows();
}

// The phone gets each picture kind upright in its colours, at its own size
// as it is smaller than the phone's; none for a picture that cannot be read.
void TestRemoteController::servesEveryPictureKindForThePhone()
{
    QFETCH(QString, path);
    QFETCH(MediaKinds::Quarters, quarters);
    // The picture becomes the fourth slide, so it is served as /picture/3.
    RemoteFixture fixture({QFileInfo(path).fileName()}, {path});
    const RawHttp answer = fixture.request("/picture/3", fixture.session);
    if (quarters == MediaKinds::Quarters::Unreadable) {
        QCOMPARE(answer.status, 404);
        return;
    }
    QCOMPARE(answer.status, 200);
    const QImage picture = QImage::fromData(answer.body(), "JPEG");
    QCOMPARE(picture.size(), QSize(64, 48));
    // An empty string means each quarter of the picture has its expected colour.
    const QString mismatch = MediaKinds::mismatch(picture, picture.rect(), quarters);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The phone sees a text slide as the audience does: its background picture
// with the caption over it, at the slide window's designed size.
void TestRemoteController::servesTextSlidesAsDrawn()
{
    RemoteFixture fixture({QStringLiteral("title.txt")});
    // The text slide's files are written after the show has started; the test relies on the slide
    // being read when its picture is requested.
    fixture.show.addPicture("ribs.png", QColor(0, 160, 0), QSize(64, 48));
    fixture.show.writeFile(fixture.show.state.ShowDir + "title.txt",
                           "Background Picture:ribs.png\r\nCaption Lung anatomy\r\n");
    const RawHttp answer = fixture.request("/picture/3", fixture.session);
    QCOMPARE(answer.status, 200);
    const QImage picture = QImage::fromData(answer.body(), "JPEG");
    QCOMPARE(picture.size(), Twips::toPixels(SlideArea::DesignedWidthTwips, SlideArea::DesignedHeightTwips));
    const QColor corner = picture.pixelColor(4, 4);
    // The corner must be the background's green (0, 160, 0), not caption text, with green ahead of
    // red and blue by more than 40.
    QVERIFY2(corner.green() > corner.red() + 40 && corner.green() > corner.blue() + 40, qPrintable(corner.name()));
}

void TestRemoteController::asksTheLecturerAboutASecondPhone_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("refused") << false;
    QTest::newRow("accepted") << true;
}

void TestRemoteController::asksTheLecturerAboutASecondPhone()
{
    QFETCH(bool, accept);
    RemoteFixture fixture;
    // The answer is queued before the second pairing, so the question about the new phone gets it.
    fixture.show.dialogs.questionAnswers.enqueue(accept);
    fixture.show.presentation->takeKey(Qt::Key_Q, QStringLiteral("q"));
    const QUrl link(fixture.remote->pairingLink());

    // A request without a cookie stands for a second phone using the new code.
    const RawHttp answer = fixture.request(link.path().toLatin1() + '?' + link.query().toLatin1(), {});

    // Accepted gives a 303 redirect and the first phone's session stops working (403); refused
    // gives 403 and the first phone keeps its access (200); one question either way.
    QCOMPARE(answer.status, accept ? 303 : 403);
    QCOMPARE(fixture.show.dialogs.shown.size(), 1);
    QCOMPARE(fixture.request("/state", fixture.session).status, accept ? 403 : 200);
}

void TestRemoteController::stopsWithTheLecture()
{
    RemoteFixture fixture;
    auto socket = fixture.openSocket();
    QTRY_COMPARE(socket->state(), QAbstractSocket::ConnectedState);
    QSignalSpy closed(socket.get(), &QWebSocket::disconnected);

    // Leaving the lecture must close the socket, delete the controller and stop the server.
    fixture.show.presentation->leave();

    QTRY_COMPARE(closed.size(), 1);
    QTRY_VERIFY(!fixture.remote);
    // A fresh connection to the same port must be refused, not left hanging.
    QTcpSocket refused;
    QSignalSpy failed(&refused, &QTcpSocket::errorOccurred);
    refused.connectToHost(QStringLiteral("127.0.0.1"), fixture.port);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(refused.error(), QAbstractSocket::ConnectionRefusedError);
}

QTEST_MAIN(TestRemoteController)
#include "tst_remotecontroller.moc"
