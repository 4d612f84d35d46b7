/*
 * Drives the remote's phone page in a real headless chromium against a running three-slide
 * lecture. The browser starts first, then the show; the remote is switched on and its pairing link
 * opened in one browser context, standing as the phone. Page text and image pixels are read by
 * scripts through evaluate and polled with QTRY, since the page fills itself in after loading. A
 * second context opens the same link, then the remote disconnects its phones, and the test checks
 * what each page gets afterwards.
 */
#include "devtoolsbrowser.h"
#include "presentation/presentationfixture.h"

#include "pictures/imageview.h"
#include "remote/remotecontroller.h"
#include "slidewindows/picturewindow.h"

#include <QTest>
#include <QUrl>

namespace {

// The colour of a pixel of an image on the page, as "r,g,b", once loaded.
QString pixelScript(const char *imageId)
{
    // Resolves only once the image has loaded, at once if it already has; the pixel at (4, 4) is
    // read through a canvas at the image's natural size, and its first three RGBA bytes become
    // e.g. "0,255,0" for green.
    return QStringLiteral(R"(new Promise((done) => {
        const image = document.getElementById('%1');
        const read = () => {
            const canvas = document.createElement('canvas');
            canvas.width = image.naturalWidth; canvas.height = image.naturalHeight;
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            done(Array.from(context.getImageData(4, 4, 1, 1).data).slice(0, 3).join(','));
        };
        if (image.complete && image.naturalWidth) read(); else image.onload = read;
    }))")
        .arg(QLatin1String(imageId));
}

// The page gets compressed pictures, so each channel may be off by up to 15: "3,250,9" matches
// green, "20,255,0" does not.
bool isColour(const QString &rgb, const QColor &colour)
{
    const QStringList parts = rgb.split(QLatin1Char(','));
    return parts.size() == 3 && qAbs(parts[0].toInt() - colour.red()) < 16
        && qAbs(parts[1].toInt() - colour.green()) < 16 && qAbs(parts[2].toInt() - colour.blue()) < 16;
}

// Fetches six paths, records their statuses in order, then tries the socket and appends whether it
// opened or was refused.
const QString StatusesScript = QStringLiteral(R"(Promise.all(
    ['/', '/remote.js', '/state', '/notes', '/picture/0', '/picture/1'].map((path) => fetch(path).then((r) => r.status))
).then((statuses) => new Promise((done) => {
    const socket = new WebSocket('ws://' + location.host + '/socket');
    socket.onopen = () => done(statuses.join(',') + ',open');
    socket.onerror = () => done(statuses.join(',') + ',refused');
})))");

} // namespace

// The phone's page in a real browser against the running lecture: paired
// through the code's link, moving the slides the audience sees, showing the
// notes and the next slide; a second browser without the session gets
// nothing.
class TestRemoteBrowser : public QObject
{
    Q_OBJECT

private slots:
    void init() { TimeOfDay::setSource([] { return 36000.0f; }); }
    void cleanup() { TimeOfDay::setSource({}); }

    void phoneDrivesTheLecture();
};

void TestRemoteBrowser::phoneDrivesTheLecture()
{
    if (DevToolsBrowser::executable().isEmpty())
        QSKIP("No chromium installed: scripts/bootstrap.sh installs it for this test.");
    DevToolsBrowser browser;
    QVERIFY2(browser.start(), "chromium did not open its DevTools endpoint");

    PresentationFixture show;
    // Notes for the second slide, so on the first slide they appear as the next slide's notes.
    show.writeFile(show.state.ShowDir + QStringLiteral("b.png.notes"), "Point at the apex.\n");
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                show.addPicture("c.png", Qt::blue)});
    show.starter.toggleRemote();
    RemoteController *remote = show.starter.remote();
    QVERIFY(remote && remote->isOn());
    // Opening the link pairs the page that opens it and uses up its code.
    const QString link = remote->pairingLink();
    const QUrl origin(link);

    const QString phone = browser.openPage(link);
    // The "|| {}" turns a missing element into undefined, which comes back as an empty string
    // instead of a script error.
    const auto text = [&browser, &phone](const char *id) {
        return browser.evaluate(phone, QStringLiteral("(document.getElementById('%1') || {}).textContent")
                                           .arg(QLatin1String(id)))
            .toString();
    };
    // A long timeout, since the page must load and receive its first state first.
    QTRY_COMPARE_WITH_TIMEOUT(text("number"), QStringLiteral("Slide 1 of 3"), 20000);
    QCOMPARE(text("nextNotes"), QStringLiteral("Point at the apex.\n"));
    QTRY_VERIFY(isColour(browser.evaluate(phone, pixelScript("next")).toString(), Qt::green));

    // The click goes from the page to the lecture: the laptop's slide and the audience's picture
    // must both change.
    browser.evaluate(phone, QStringLiteral("document.getElementById('nextButton').click()"));
    QTRY_COMPARE(show.state.CurrentSlide, 1);
    QTRY_COMPARE(show.presentation->pictureWindow().view().picture().pixelColor(3, 3), QColor(Qt::green));
    QTRY_COMPARE(text("number"), QStringLiteral("Slide 2 of 3"));
    QCOMPARE(text("notes"), QStringLiteral("Point at the apex.\n"));
    // On the second slide the preview shows the third, blue.
    QTRY_VERIFY(isColour(browser.evaluate(phone, pixelScript("next")).toString(), Qt::blue));

    // Another browser, without the session: the used code does not pair
    // it, and it gets nothing.
    const QString stranger = browser.openPage(link);
    // Polled because the page may still be loading.
    QTRY_COMPARE(browser.evaluate(stranger, QStringLiteral("document.body ? document.body.innerText : ''")).toString(),
                 QStringLiteral("Forbidden\n"));
    // Same host and port as the link, so the refusal comes from the remote's own server.
    QCOMPARE(browser.evaluate(stranger, QStringLiteral("location.host")).toString(), origin.authority());
    QCOMPARE(browser.evaluate(stranger, StatusesScript).toString(), QStringLiteral("403,403,403,403,403,403,refused"));

    // Disconnect: the phone's page says so and gets nothing more.
    remote->disconnectPhones();
    QTRY_VERIFY(text("status").startsWith(QStringLiteral("Disconnected")));
    // The phone's cookie is no longer accepted after the disconnect.
    QCOMPARE(browser.evaluate(phone, QStringLiteral("fetch('/state').then((r) => r.status)")).toInt(), 403);
}

QTEST_MAIN(TestRemoteBrowser)
#include "tst_remotebrowser.moc"
