/*
 * Checks that the screen is kept awake in step with the slides. A RecordingScreenSaver stands in
 * for the screen saver service and logs each inhibit, uninhibit and idle reset as a string, and
 * every test compares that log with the calls it expects. The presentation test runs each way out,
 * given as a lambda on the fixture, and the automatic show test runs each way of leaving its
 * window. One test drives ScreenAwake directly with no service behind it. Cookies count up from
 * 40, so the first inhibit in any test is answered 41.
 */
#include "presentationfixture.h"

#include "autoshow/autoshowwindow.h"
#include "platform/screenawake.h"
#include "platform/screensaver.h"
#include "slidewindows/picturewindow.h"
#include "toolbar/toolbarnames.h"
#include "widgets/bevelbutton.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A screen saver that records what it is asked; without its service it
// takes no inhibit, as on a bare X server.
class RecordingScreenSaver : public ScreenSaver
{
public:
    // Logs the call and the application and reason joined by a bar, then hands out the next cookie
    // only while serviceRuns is set.
    std::optional<quint32> inhibit(const QString &application, const QString &reason) override
    {
        calls << QStringLiteral("Inhibit");
        requests << application + QLatin1Char('|') + reason;
        if (!serviceRuns)
            return std::nullopt;
        return ++lastCookie;
    }
    void uninhibit(quint32 cookie) override { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
    void resetIdle() override { calls << QStringLiteral("reset"); }

    bool serviceRuns = true;
    // Incremented before use, so the first cookie is 41 and a second hold in the same test gets
    // 42.
    quint32 lastCookie = 40;
    QStringList calls;
    QStringList requests;
};

} // namespace

// The screen saver and screen blanking are held off while slides are on
// screen, and let go on every way out of a presentation and of the
// automatic show.
class TestScreenAwake : public QObject
{
    Q_OBJECT

private slots:
    void presentationHoldsUntilEveryWayOut_data();
    void presentationHoldsUntilEveryWayOut();
    void bareXServerIsResetWhileHeld();
    void automaticShowHoldsUntilLeft_data();
    void automaticShowHoldsUntilLeft();
};

using WayOut = std::function<void(PresentationFixture &)>;
// Lets a std::function serve as a QTest data column.
Q_DECLARE_METATYPE(WayOut)

void TestScreenAwake::presentationHoldsUntilEveryWayOut_data()
{
    QTest::addColumn<WayOut>("wayOut");
    QTest::addColumn<QStringList>("calls");
    // One hold taken with cookie 41 and that same cookie given back.
    const QStringList released{"Inhibit", "UnInhibit 41"};
    QTest::newRow("leave button") << WayOut([](PresentationFixture &show) {
        // The leave question is answered yes, so the presentation really ends.
        show.dialogs.questionAnswers.enqueue(true);
        show.toolbar->findChild<BevelButton *>(ToolbarNames::LeaveButton)->click();
    }) << released;
    QTest::newRow("escape") << WayOut([](PresentationFixture &show) {
        show.dialogs.questionAnswers.enqueue(true);
        QTest::keyClick(&show.presentation->pictureWindow(), Qt::Key_Escape);
    }) << released;
    QTest::newRow("escape answered no keeps it") << WayOut([](PresentationFixture &show) {
        // No answer is queued, so the question does not end the presentation and the hold stays.
        QTest::keyClick(&show.presentation->pictureWindow(), Qt::Key_Escape);
    }) << QStringList{"Inhibit"};
    QTest::newRow("slide sorter") << WayOut([](PresentationFixture &show) {
        // Both the starter and the presentation must offer the sorter before the hand-over
        // succeeds.
        show.starter.setSorterAvailable(true);
        show.presentation->setSorterAvailable(true);
        QVERIFY(show.presentation->handOverToSorter());
    }) << released;
    // Starting again lets go of cookie 41 before the new presentation takes its own hold, which
    // the recorder answers with 42.
    QTest::newRow("a new presentation") << WayOut([](PresentationFixture &show) { show.starter.start(false); })
                                        << QStringList{"Inhibit", "UnInhibit 41", "Inhibit"};
}

void TestScreenAwake::presentationHoldsUntilEveryWayOut()
{
    QFETCH(WayOut, wayOut);
    QFETCH(QStringList, calls);
    RecordingScreenSaver saver;
    {
        // The fixture lives in its own block, so its destruction runs before the count below.
        PresentationFixture show;
        // Set before start, so the presentation's first hold goes to the recorder.
        show.starter.setScreenSaver(&saver);
        show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
        QCOMPARE(saver.calls, QStringList{"Inhibit"});
        // The reason names what is on screen; the application part is whatever name
        // QCoreApplication carries.
        QCOMPARE(saver.requests.first(), QCoreApplication::applicationName() + "|A presentation is on screen");
        wayOut(show);
        QCOMPARE(saver.calls, calls);
    }
    // The program ending lets go of whatever is still held.
    QCOMPARE(saver.calls.count("Inhibit"), saver.calls.filter("UnInhibit").size());
}

void TestScreenAwake::bareXServerIsResetWhileHeld()
{
    RecordingScreenSaver saver;
    // Inhibit now returns no cookie, which ScreenAwake still counts as held but has to keep alive
    // by resetting the idle timer.
    saver.serviceRuns = false;
    ScreenAwake awake(&saver, "slides");
    // Ten milliseconds between resets, so three resets come within a few tens of milliseconds.
    awake.setResetInterval(10);
    awake.hold();
    QVERIFY(awake.isHeld());
    // QTRY keeps processing events until the timer has fired at least three times.
    QTRY_VERIFY(saver.calls.count("reset") >= 3);
    awake.release();
    const QStringList afterRelease = saver.calls;
    // With no cookie ever given, release has nothing to uninhibit.
    QVERIFY(!afterRelease.filter("UnInhibit").size());
    // No reset comes once released: the next one would have been due long
    // before a second later event is handled.
    QTest::qWait(50);
    // Compared against the snapshot, so any reset after release would show as an extra entry.
    QCOMPARE(saver.calls, afterRelease);

    // Without any screen saver at all nothing is held and nothing breaks.
    ScreenAwake nothing(nullptr, "slides");
    nothing.hold();
    // A null screen saver makes hold a no-op rather than a held state.
    QVERIFY(!nothing.isHeld());
}

using AutoShowWayOut = std::function<void(std::unique_ptr<AutoShowWindow> &)>;
// The window is passed as the unique_ptr itself, so that a way out can destroy it.
Q_DECLARE_METATYPE(AutoShowWayOut)

void TestScreenAwake::automaticShowHoldsUntilLeft_data()
{
    QTest::addColumn<AutoShowWayOut>("wayOut");
    QTest::newRow("escape") << AutoShowWayOut(
        [](std::unique_ptr<AutoShowWindow> &window) { QTest::keyClick(window.get(), Qt::Key_Escape); });
    QTest::newRow("double-click") << AutoShowWayOut([](std::unique_ptr<AutoShowWindow> &window) {
        QTest::mouseDClick(window.get(), Qt::LeftButton, {}, QPoint(2, 2));
    });
    QTest::newRow("window closes with the program") << AutoShowWayOut(
        [](std::unique_ptr<AutoShowWindow> &window) { window.reset(); });
}

void TestScreenAwake::automaticShowHoldsUntilLeft()
{
    QFETCH(AutoShowWayOut, wayOut);
    QTemporaryDir folder;
    RecordingProcessLauncher launcher;
    RecordingScreenSaver saver;
    auto window = std::make_unique<AutoShowWindow>(folder.path() + '/', folder.path() + '/', launcher,
                                                   QStringLiteral("/usr/bin/song-player"));
    window->setScreenSaver(&saver);
    // Setting the screen saver alone takes no hold.
    QVERIFY(saver.calls.isEmpty());
    window->load();
    window->show();
    // By the time the window is loaded and shown, exactly one hold has been taken.
    QCOMPARE(saver.calls, QStringList{"Inhibit"});
    QCOMPARE(saver.requests.first(), QCoreApplication::applicationName() + "|An automatic show is playing");
    wayOut(window);
    // Exactly one release, with the cookie from the one hold, whatever the way out.
    QCOMPARE(saver.calls, (QStringList{"Inhibit", "UnInhibit 41"}));
}

QTEST_MAIN(TestScreenAwake)
#include "tst_screenawake.moc"
