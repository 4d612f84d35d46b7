/*
 * Plays the built sample automatic show in a real window on an X server and checks one whole pass
 * of its cycle. Before loading, the test connects to the window's placeShown signal and to every
 * VideoView's playbackFailed and notification signals. Each placeShown appends the place number
 * and records where every visible named view sits in window pixels. After the pass it compares the
 * recorded places, movie counts and each view's last seen rectangle with the designed twip
 * rectangles converted to pixels.
 */
#include "autoshow/autoshowwindow.h"
#include "mediaviews/videoview.h"
#include "pictures/imageview.h"
#include "platform/qtprocesslauncher.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString SampleAutoShow = QStringLiteral(VOSKHORN_PROGRAM_DIR "/SampleAutoShow/");

// One named child view and the rectangle it should occupy, in twips.
struct Place
{
    const char *view;
    QRect twips;
};

// Designed twip rectangles; views sharing a rectangle, such as FXVid4 and FXImage4, are told apart
// by when they are visible, and each entry keeps the last rectangle seen.
const QList<Place> Places{
    {"FXImage5", {165, 45, 9315, 6540}},   {"FXVid1", {180, 60, 4605, 3240}},
    {"FXVid2", {4905, 30, 4605, 3225}},    {"FXVid4", {4905, 3345, 4605, 3240}},
    {"FXVid3", {165, 3360, 4605, 3240}},   {"FXImage4", {4905, 3360, 4605, 3240}},
    {"FXImage3", {195, 3360, 4605, 3240}}, {"FXImage1", {195, 60, 4605, 3240}},
    {"FXImage2", {4890, 45, 4605, 3240}},
};

} // namespace

// The real window on the sample automatic show the build makes, on a real X
// server: real pictures, real movies played to their ends, the program's
// own song player. One whole pass of the cycle and back to the full picture.
class TestAutoShowSample : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsAWholePassWithEveryViewAtItsPlace();
};

void TestAutoShowSample::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (scripts/test.sh starts one)");
}

void TestAutoShowSample::playsAWholePassWithEveryViewAtItsPlace()
{
    QTemporaryDir home;
    QtProcessLauncher launcher;
    // The temporary folder, with a trailing slash added, is removed when the test ends.
    AutoShowWindow window(SampleAutoShow, home.path() + '/', launcher,
                          QStringLiteral(VOSKHORN_PROGRAM_DIR "/Songplayer"));
    QMap<QString, QRect> shownAt;
    QList<int> places;
    int failedMovies = 0;
    // A view shown at several places keeps only the rectangle from the last placeShown where it
    // was visible; its top-left is mapped into window coordinates.
    connect(&window, &AutoShowWindow::placeShown, this, [&](int place) {
        places << place;
        for (const Place &expected : Places) {
            const QWidget *view = window.findChild<QWidget *>(expected.view);
            if (view->isVisible())
                shownAt[expected.view] = QRect(view->mapTo(&window, QPoint(0, 0)), view->size());
        }
    });
    // The children are looked up before load(), so only movie views that exist at construction get
    // counted.
    const QList<VideoView *> movies = window.findChildren<VideoView *>();
    for (VideoView *movie : movies)
        connect(movie, &VideoView::playbackFailed, this, [&] { ++failedMovies; });
    int moviesOnScreen = 0;
    for (VideoView *movie : movies)
        connect(movie, &VideoView::notification, this, [&] { ++moviesOnScreen; });

    window.load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->geometry();
    // Centres may differ by one pixel because an odd size difference cannot be split evenly.
    QVERIFY(qAbs(window.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window.geometry().center().y() - screen.center().y()) <= 1);

    // Lists the places seen so far, space separated, as the failure message when the wait times
    // out.
    const auto placesSeen = [&places] {
        QStringList seen;
        for (int place : std::as_const(places))
            seen << QString::number(place);
        return seen.join(' ').toLocal8Bit();
    };
    // Waits up to 120000 ms, two minutes, for six places, since the movies play to their ends.
    QTRY_VERIFY2_WITH_TIMEOUT(places.size() >= 6, placesSeen().constData(), 120000);
    // Places 0 to 4 then 0 again is one whole pass returning to the full picture.
    QCOMPARE(places.mid(0, 6), (QList<int>{0, 1, 2, 3, 4, 0}));
    QCOMPARE(failedMovies, 0);
    // One notification from each of the four movie views.
    QCOMPARE(moviesOnScreen, 4);
    for (const Place &expected : Places) {
        const QRect pixels = Twips::toPixels(expected.twips.x(), expected.twips.y(), expected.twips.width(),
                                             expected.twips.height());
        QCOMPARE(shownAt.value(expected.view), pixels);
    }
    QVERIFY(!window.findChild<ImageView *>("FXImage5")->picture().isNull());
    QVERIFY(window.findChild<QObject *>("FXSnd1"));
}

QTEST_MAIN(TestAutoShowSample)
#include "tst_autoshowsample.moc"
