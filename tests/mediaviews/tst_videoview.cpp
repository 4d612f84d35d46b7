#include "mediaviews/videoview.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {
const QString mediaDir = QStringLiteral(MEDIAVIEWS_MEDIA_DIR "/");
constexpr int playTimeout = 30000;

// Mean brightness of a picture, 0 (black) to 255.
int brightness(const QImage &image)
{
    const QImage small = image.scaled(16, 16).convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            sum += qGray(small.pixel(x, y));
    return int(sum / (small.width() * small.height()));
}

// A small view with spies on what it reports.
struct WatchedView {
    WatchedView() { view.resize(160, 120); }
    VideoView view;
    QSignalSpy notified{&view, &VideoView::notification};
    QSignalSpy finished{&view, &VideoView::playingFinished};
    QSignalSpy failed{&view, &VideoView::playbackFailed};
};

// Plays the MJPEG movie and waits for its first frame.
bool playsUpToTheFirstFrame(VideoView &view, const QSignalSpy &notified)
{
    view.setFileName(mediaDir + "mjpeg.avi");
    view.setPlayCommand(VideoView::Play);
    return QTest::qWaitFor([&] { return notified.count() == 1; }, playTimeout);
}

}

class TestVideoView : public QObject
{
    Q_OBJECT

private slots:
    void eachCodecShowsItsFirstFrame_data();
    void eachCodecShowsItsFirstFrame();
    void notificationComesOncePerPlay();
    void stopThenCloseEndsTheMovie();
    void brokenMoviesRaiseNothing_data();
    void brokenMoviesRaiseNothing();
    void entryEffectRevealsTheFirstFrame_data();
    void entryEffectRevealsTheFirstFrame();
    void mouseButtonsAreNumbered_data();
    void mouseButtonsAreNumbered();
    void windowTornDownWhileTheMoviePlays();
    void breakOffAfterTheFirstFrameEndsThePlay();
    void busyInterfaceAtTheFirstFrameDoesNotStopTheMovie();
    void replacedMovieReportsNothing();
};

void TestVideoView::eachCodecShowsItsFirstFrame_data()
{
    QTest::addColumn<QString>("movie");
    QTest::newRow("MJPEG") << "mjpeg.avi";
    QTest::newRow("MPEG-4") << "mpeg4.avi";
    QTest::newRow("Video-1") << "msvideo1.avi";
    QTest::newRow("Cinepak") << "cinepak.avi";
}

void TestVideoView::eachCodecShowsItsFirstFrame()
{
    QFETCH(QString, movie);
    VideoView view;
    view.resize(320, 240);
    QSignalSpy notified(&view, &VideoView::notification);
    QSignalSpy finished(&view, &VideoView::playingFinished);
    view.setProperty("FileName", mediaDir + movie);
    view.setProperty("DisplayMode", 2);
    QCOMPARE(notified.count(), 0);
    view.setProperty("PlayCommand", 5);
    QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, playTimeout);
    QCOMPARE(notified.first().count(), 0);
    // The 160 x 120 movie comes scaled to fit the view.
    QCOMPARE(view.currentFrame().size(), QSize(320, 240));
    QVERIFY(brightness(view.grab().toImage()) > 40);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, playTimeout);
}

void TestVideoView::notificationComesOncePerPlay()
{
    VideoView view;
    QSignalSpy notified(&view, &VideoView::notification);
    QSignalSpy finished(&view, &VideoView::playingFinished);
    view.setFileName(mediaDir + "mjpeg.avi");
    view.setPlayCommand(VideoView::Play);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, playTimeout);
    QCOMPARE(notified.count(), 1);
    view.setPlayCommand(VideoView::Play);
    QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 2, playTimeout);
}

void TestVideoView::stopThenCloseEndsTheMovie()
{
    VideoView view;
    view.resize(160, 120);
    QSignalSpy notified(&view, &VideoView::notification);
    view.setFileName(mediaDir + "mpeg4.avi");
    view.setPlayCommand(VideoView::Play);
    QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, playTimeout);
    view.setPlayCommand(VideoView::Stop);
    QVERIFY(!view.isPlaying());
    view.setPlayCommand(VideoView::Close);
    QVERIFY(!view.isPlaying());
    QCOMPARE(brightness(view.grab().toImage()), 0);
}

void TestVideoView::brokenMoviesRaiseNothing_data()
{
    QTest::addColumn<QString>("movie");
    QTest::newRow("cut off after its header") << "truncated.avi";
    QTest::newRow("codec nobody decodes") << "unknowncodec.avi";
    QTest::newRow("missing") << "missing.avi";
}

// A failed movie leaves the view black and silent, and the same view plays
// the next movie.
void TestVideoView::brokenMoviesRaiseNothing()
{
    QFETCH(QString, movie);
    VideoView view;
    view.resize(160, 120);
    QSignalSpy notified(&view, &VideoView::notification);
    QSignalSpy failed(&view, &VideoView::playbackFailed);
    view.setFileName(mediaDir + movie);
    view.setPlayCommand(VideoView::Play);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, playTimeout);
    QCOMPARE(notified.count(), 0);
    QCOMPARE(brightness(view.grab().toImage()), 0);

    view.setFileName(mediaDir + "cinepak.avi");
    view.setPlayCommand(VideoView::Play);
    QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, playTimeout);
    QCOMPARE(failed.count(), 1);
}

void TestVideoView::entryEffectRevealsTheFirstFrame_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QString>("entryEffect");
    QTest::addColumn<bool>("gradual");

    QTest::newRow("no effect") << 0 << "" << false;
    QTest::newRow("Effect") << 9 << "" << true;
    QTest::newRow("entry effect text wins") << 0 << "17" << true;
    QTest::newRow("entry text that names no effect") << 0 << "none" << false;
}

// With an effect the first frame comes up out of black: right at the
// notification the view is still dark. Without one the frame is there at once.
void TestVideoView::entryEffectRevealsTheFirstFrame()
{
    QFETCH(int, effect);
    QFETCH(QString, entryEffect);
    QFETCH(bool, gradual);

    VideoView view;
    view.resize(160, 120);
    view.setTransitionDuration(60000);
    view.setProperty("Effect", effect);
    view.setProperty("EntryEffect", entryEffect);
    view.setProperty("EndEffect", 18.0);
    view.setProperty("StopEffect", 19.0);
    view.setFileName(mediaDir + "mjpeg.avi");
    int shownAtNotification = -1;
    connect(&view, &VideoView::notification, &view,
            [&] { shownAtNotification = brightness(view.grab().toImage()); });
    view.setPlayCommand(VideoView::Play);
    QTRY_VERIFY_WITH_TIMEOUT(shownAtNotification >= 0, playTimeout);
    const int frameBrightness = brightness(view.currentFrame());
    if (gradual)
        QVERIFY2(shownAtNotification < frameBrightness / 4, qPrintable(QString::number(shownAtNotification)));
    else
        QVERIFY(qAbs(shownAtNotification - frameBrightness) < 10);
}

void TestVideoView::mouseButtonsAreNumbered_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("number");
    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 2;
}

void TestVideoView::mouseButtonsAreNumbered()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, number);
    VideoView view;
    view.resize(100, 100);
    QSignalSpy pressed(&view, &VideoView::mouseButton);
    QTest::mouseClick(&view, button);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().first().toInt(), number);
}

// The window goes while its movie plays: the player and its sink shut down
// without reaching into the view that is being destroyed (a debug or
// sanitizer build aborts on such a call).
void TestVideoView::windowTornDownWhileTheMoviePlays()
{
    auto window = std::make_unique<QWidget>();
    auto *view = new VideoView(window.get());
    view->resize(160, 120);
    window->show();
    QSignalSpy notified(view, &VideoView::notification);
    view->setFileName(mediaDir + "mjpeg.avi");
    view->setPlayCommand(VideoView::Play);
    QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, playTimeout);
    QVERIFY(view->isPlaying());
    window.reset();
}

// A movie that breaks off after its first frame (the file ends in the middle
// of it) must not stand frozen: it gives way to black and ends as if it had
// reached its end.
void TestVideoView::breakOffAfterTheFirstFrameEndsThePlay()
{
    WatchedView watched;
    auto &[view, notified, finished, failed] = watched;
    view.setTransitionDuration(0);
    view.setFileName(mediaDir + "cutmidway.avi");
    view.setPlayCommand(VideoView::Play);
    QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, playTimeout);
    QVERIFY(brightness(view.grab().toImage()) > 40);

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, playTimeout);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!view.isPlaying());
    QCOMPARE(brightness(view.grab().toImage()), 0);

    view.setPlayCommand(VideoView::Play);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, playTimeout);
    QCOMPARE(notified.count(), 2);
}

// The interface thread stays busy for a while just as the first frame comes
// up, as when a window opens on a loaded machine. The player must not wait on
// it: the movie goes on and reaches its end.
void TestVideoView::busyInterfaceAtTheFirstFrameDoesNotStopTheMovie()
{
    VideoView view;
    view.resize(160, 120);
    QSignalSpy finished(&view, &VideoView::playingFinished);
    QImage firstFrame;
    connect(&view, &VideoView::notification, &view, [&] {
        firstFrame = view.currentFrame();
        QThread::msleep(700); // the busy interface, not a wait for anything
    });
    view.setFileName(mediaDir + "mjpeg.avi");
    view.setPlayCommand(VideoView::Play);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, playTimeout);
    QVERIFY(!firstFrame.isNull());
    QVERIFY(view.currentFrame() != firstFrame);
}

// A movie replaced while it plays reports nothing more: the view ends once,
// with the movie that replaced it.
void TestVideoView::replacedMovieReportsNothing()
{
    WatchedView watched;
    auto &[view, notified, finished, failed] = watched;
    QVERIFY(playsUpToTheFirstFrame(view, notified));
    view.setFileName(mediaDir + "cinepak.avi");
    view.setPlayCommand(VideoView::Play);
    QVERIFY(view.isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, playTimeout);
    QCOMPARE(notified.count(), 2);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!view.isPlaying());
}

QTEST_MAIN(TestVideoView)
#include "tst_videoview.moc"
