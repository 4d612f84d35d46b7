/*
 * Tests the windows that show slides during a presentation, mostly through a PresentationFixture
 * and its shared state. The picture window is sized and centred, reacts to keys and mouse buttons,
 * prints to PDF and reports a missing printer. It shows text slides through a label over the view,
 * and it starts a picture's transition from an empty view after a text slide or movie. The movie
 * window is left with keys, the toolbar or a window-system close. Its editor preview returns
 * without changing the slide, and its view appears with the first frame. makeClip and pdftoppm
 * need external tools.
 */
#include "presentation/presentationfixture.h"

#include "mediaviews/videoview.h"
#include "pictures/imageview.h"
#include "presentation/slidesequence.h"
#include "slidewindows/moviewindow.h"
#include "slidewindows/moviewindownames.h"
#include "slidewindows/picturewindow.h"
#include "slidewindows/picturewindownames.h"
#include "transitions/manualtransitionclock.h"
#include "transitions/transitiontiming.h"
#include "widgets/effectlabel.h"

#include <QProcess>
#include <QPrinterInfo>
#include <QSignalSpy>
#include <QTest>

namespace {

// Finds the view by object name; returns null if it is absent, which the tests check.
VideoView *movieView(MovieWindow &movie)
{
    return movie.findChild<VideoView *>(MovieWindowNames::View);
}

// A one-second movie made for the test.
bool makeClip(const QString &path)
{
    // ffmpeg's lavfi testsrc makes a 64x48 clip at 10 frames per second, one second long, in
    // MJPEG. The result is true only if the process finished within 60 seconds and the file
    // exists.
    QProcess make;
    make.start("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1",
                          "-c:v", "mjpeg", "-y", path});
    return make.waitForFinished(60000) && QFile::exists(path);
}

// Counts strongly red pixels. The thresholds are stricter on green and blue than the ink tests
// use.
int redPixels(const QImage &image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            red += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
        }
    }
    return red;
}

} // namespace

class TestSlideWindows : public QObject
{
    Q_OBJECT

private slots:
    void pictureWindowKeepsItsSizeInTheMiddle();
    void keysInPictureWindow_data();
    void keysInPictureWindow();
    void mouseButtonsToggleToolbarAndMoveOn();
    void viewTakesEffectSpeedAndTargaPreparation();
    void printsSlideToPdf();
    void printingWithoutPrinterTellsAndGoesOn();
    void textSlideCoversSlideUntilNextChange();
    void textSlideIsDrawnAsTitle();
    void previousOnFirstTextSlideKeepsItOnScreen();
    void pictureAfterTextSlideOrMovieArrivesFromTheEmptyView_data();
    void pictureAfterTextSlideOrMovieArrivesFromTheEmptyView();
    void movieLeftWithKeys_data();
    void movieLeftWithKeys();
    void toolbarMovesOnFromMovie_data();
    void toolbarMovesOnFromMovie();
    void windowSystemCloseLeavesTheMovieAsSpaceDoes();
    void editorMoviePreviewReturnsWithoutSlideChange_data();
    void editorMoviePreviewReturnsWithoutSlideChange();
    void movieViewAppearsWithFirstFrame();
};

void TestSlideWindows::pictureWindowKeepsItsSizeInTheMiddle()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red)});
    PictureWindow &window = show.presentation->pictureWindow();
    // The window keeps its fixed 640x490 size in the middle of the screen, while the backdrop
    // covers the whole screen.
    QCOMPARE(window.size(), QSize(640, 490));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry().center(), window.screen()->geometry().center());
    QVERIFY(show.backdrop.isVisible());
    QCOMPARE(show.backdrop.geometry(), window.screen()->geometry());
    QCOMPARE(window.view().fileName(), show.state.ShowDir + "a.png");
    QCOMPARE(window.view().picture().pixelColor(10, 10), QColor(Qt::red));
}

void TestSlideWindows::keysInPictureWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slide");
    // Each row starts on slide 1 of three. Space goes to 2 and Backspace goes to 0; the other keys
    // leave slide 1.
    QTest::newRow("space moves on") << int(Qt::Key_Space) << " " << 2;
    QTest::newRow("backspace moves back") << int(Qt::Key_Backspace) << "\b" << 0;
    // This is the key code that keyClick sends for printing, so only the upper-case text makes
    // this press do nothing.
    QTest::newRow("upper-case P does nothing") << int(Qt::Key_P) << "P" << 1;
    QTest::newRow("other keys do nothing") << int(Qt::Key_A) << "a" << 1;
}

void TestSlideWindows::keysInPictureWindow()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, slide);
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                show.addPicture("c.png", Qt::blue)});
    show.presentation->next();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&show.presentation->pictureWindow(), &press);
    QCOMPARE(show.state.CurrentSlide, slide);
    // The window accepts the key only when it moved the slide.
    QCOMPARE(press.isAccepted(), slide != 1);
    QVERIFY(show.dialogs.shown.isEmpty());
}

void TestSlideWindows::mouseButtonsToggleToolbarAndMoveOn()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
    // The presentation begins with the toolbar shown while the flag says
    // hidden: the first left click leaves it shown, the second hides it.
    QVERIFY(show.toolbar->isVisible());
    QCOMPARE(show.state.ToolbarHidden, 1);
    ImageView &view = show.presentation->pictureWindow().view();
    // The first left click turns the flag to 0 and keeps the toolbar shown.
    QTest::mouseClick(&view, Qt::LeftButton);
    QVERIFY(show.toolbar->isVisible());
    QCOMPARE(show.state.ToolbarHidden, 0);
    QTest::mouseClick(&view, Qt::LeftButton);
    QVERIFY(!show.toolbar->isVisible());
    QCOMPARE(show.state.ToolbarHidden, 1);
    QTest::mouseClick(&view, Qt::LeftButton);
    QVERIFY(show.toolbar->isVisible());
    // A right click hides the toolbar and moves on to slide 1.
    QTest::mouseClick(&view, Qt::RightButton);
    QVERIFY(!show.toolbar->isVisible());
    QCOMPARE(show.state.ToolbarHidden, 1);
    QCOMPARE(show.state.CurrentSlide, 1);
}

void TestSlideWindows::viewTakesEffectSpeedAndTargaPreparation()
{
    PresentationFixture show;
    // An uncompressed 24-bit Targa picture without the footer, all yellow.
    QByteArray targa(18, '\0');
    // In the Targa header, image type 2 is uncompressed true colour. The width (32) and height
    // (24) are stored at bytes 12 and 14, and the pixel depth of 24 bits at byte 16.
    targa[2] = 2;
    targa[12] = 32;
    targa[14] = 24;
    targa[16] = 24;
    // 32 x 24 pixels of three bytes in blue, green, red order; 00 ff ff is yellow.
    for (int pixel = 0; pixel < 32 * 24; ++pixel)
        targa += QByteArray("\x00\xff\xff", 3);
    show.writeFile(show.state.ShowDir + "scan.TGA", targa);
    show.start({show.addPicture("a.png", Qt::red), "scan.TGA", show.addPicture("c.png", Qt::blue)});
    ImageView &view = show.presentation->pictureWindow().view();
    // The first slide shows with effect 0.
    QCOMPARE(view.effect(), 0);
    show.presentation->next();
    // The second slide's effect is entry 0 of the sequence's effect list, and its speed comes from
    // EffectList.
    const int drawn = show.presentation->sequence().effects().entry(0);
    QCOMPARE(view.effect(), drawn);
    QCOMPARE(view.effectSpeed(), EffectList::speedFor(drawn));
    // A .TGA file switches the view into its Targa load mode.
    QCOMPARE(view.loadMode(), int(ImageView::kTargaLoadMode));
    QVERIFY(view.loadModeEnabled());
    QCOMPARE(view.picture().pixelColor(1, 1), QColor(Qt::yellow));
    show.presentation->next();
    // The next picture, a PNG, turns that mode off again.
    QCOMPARE(view.loadMode(), 0);
    QVERIFY(!view.loadModeEnabled());
    // Once the change has settled, nothing is still armed or running.
    QTRY_VERIFY(!view.changeArmed() && !view.changeActive());
}

void TestSlideWindows::printsSlideToPdf()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", QColor(200, 0, 0))});
    const QString pdf = show.state.ShowDir + "page.pdf";
    show.presentation->pictureWindow().printer().setOutputFileName(pdf);
    QTest::keyClick(&show.presentation->pictureWindow(), Qt::Key_P, Qt::NoModifier);
    QVERIFY(show.dialogs.shown.isEmpty());
    QVERIFY(QFile::exists(pdf));

    QProcess render;
    render.start("pdftoppm", {"-png", "-r", "20", "-singlefile", pdf, show.state.ShowDir + "page"});
    QVERIFY(render.waitForFinished(30000));
    const QImage page(show.state.ShowDir + "page.png");
    QVERIFY(!page.isNull());
    // The slide stands in the upper part of the page, set in from the left
    // edge; the rest of the page stays white.
    const QColor slide = page.pixelColor(page.width() * 6 / 10, page.height() / 4);
    QVERIFY2(slide.red() > 150 && slide.green() < 60 && slide.blue() < 60, qPrintable(slide.name()));
    QCOMPARE(page.pixelColor(page.width() / 10, page.height() / 4), QColor(Qt::white));
    QCOMPARE(page.pixelColor(page.width() / 2, page.height() * 9 / 10), QColor(Qt::white));
}

void TestSlideWindows::printingWithoutPrinterTellsAndGoesOn()
{
    // Only meaningful without a default printer, when pressing P has to fail.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a default printer.");
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
    QTest::keyClick(&show.presentation->pictureWindow(), Qt::Key_P, Qt::NoModifier);
    QCOMPARE(show.dialogs.shown.size(), 1);
    // One dialog mentions the printer, and Space still moves the show on afterwards.
    QVERIFY(show.dialogs.shown.first().text.contains("printer"));
    QTest::keyClick(&show.presentation->pictureWindow(), Qt::Key_Space);
    QCOMPARE(show.state.CurrentSlide, 1);
}

void TestSlideWindows::textSlideCoversSlideUntilNextChange()
{
    PresentationFixture show;
    // The title file has a Background Picture line and a Caption line, each ending in CRLF.
    show.writeFile(show.state.ShowDir + "title.txt",
                   "Background Picture:none\r\nCaption Lung anatomy\r\n");
    show.start({show.addPicture("a.png", Qt::red), "title.txt", show.addPicture("b.png", Qt::green)});
    PictureWindow &window = show.presentation->pictureWindow();
    show.presentation->next();
    auto *label = window.findChild<EffectLabel *>(PictureWindowNames::TextSlideLabel);
    QVERIFY(label);
    QVERIFY(label->isVisible());
    // The label covers the whole window and hides the view.
    QCOMPARE(label->geometry(), window.rect());
    QVERIFY(!window.view().isVisible());
    // CurrentSlidePath stays on the last picture while the text slide is shown.
    QCOMPARE(show.state.CurrentSlidePath, show.state.ShowDir + "a.png");
    show.presentation->next();
    QVERIFY(!label->isVisible());
    QVERIFY(window.view().isVisible());
    QCOMPARE(show.state.CurrentSlidePath, show.state.ShowDir + "b.png");
    QCOMPARE(window.view().picture().pixelColor(3, 3), QColor(Qt::green));
}

void TestSlideWindows::textSlideIsDrawnAsTitle()
{
    PresentationFixture show;
    show.addPicture("ribs.png", QColor(0, 160, 0), QSize(64, 48));
    show.writeFile(show.state.ShowDir + "title.txt", "Background Picture:ribs.png\r\nCaption Lung anatomy\r\n");
    show.writeFile(show.state.ShowDir + "blank.txt", "Background Picture:ribs.png\r\nCaption\r\n");
    show.start({"title.txt", "blank.txt"});
    PictureWindow &window = show.presentation->pictureWindow();
    const QImage titled = window.textSlidePicture();
    show.presentation->next();
    const QImage blank = window.textSlidePicture();
    // textSlidePicture renders at the window's size, with or without a caption.
    QCOMPARE(titled.size(), window.size());
    QCOMPARE(blank.size(), titled.size());
    // The background picture fills the slide; the caption stands in the
    // middle of it.
    const QColor corner = blank.pixelColor(4, 4);
    // The corner shows the green background picture, not black or white.
    QVERIFY2(corner.green() > corner.red() + 40 && corner.green() > corner.blue() + 40, qPrintable(corner.name()));
    int changed = 0;
    // Over the middle third of the height, the captioned and blank slides must differ in more than
    // 1000 pixels.
    for (int y = blank.height() / 3; y < blank.height() * 2 / 3; ++y) {
        for (int x = 0; x < blank.width(); ++x)
            changed += titled.pixel(x, y) != blank.pixel(x, y);
    }
    QVERIFY2(changed > 1000, qPrintable(QString::number(changed)));
}

void TestSlideWindows::previousOnFirstTextSlideKeepsItOnScreen()
{
    PresentationFixture show;
    show.writeFile(show.state.ShowDir + "title.txt", "Background Picture:none\r\nCaption Lung anatomy\r\n");
    show.start({"title.txt", show.addPicture("a.png", Qt::red)});
    PictureWindow &window = show.presentation->pictureWindow();
    auto *label = window.findChild<EffectLabel *>(PictureWindowNames::TextSlideLabel);
    QVERIFY(label);
    QVERIFY(label->isVisible());
    // previous() on the first slide stays on slide 0, with the text slide still covering the view.
    show.presentation->previous();
    QCOMPARE(show.state.CurrentSlide, 0);
    QVERIFY(window.isVisible());
    QVERIFY(label->isVisible());
    QVERIFY(!window.view().isVisible());
}

void TestSlideWindows::pictureAfterTextSlideOrMovieArrivesFromTheEmptyView_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<bool>("redStillArriving");
    QTest::newRow("text slide") << "title.txt" << false;
    QTest::newRow("movie") << "clip.avi" << false;
    QTest::newRow("text slide during the transition") << "title.txt" << true;
}

// The red slide is no longer on screen once a text slide or a movie took
// its place: the blue slide after them never arrives from it.
void TestSlideWindows::pictureAfterTextSlideOrMovieArrivesFromTheEmptyView()
{
    QFETCH(QString, between);
    QFETCH(bool, redStillArriving);
    PresentationFixture show;
    show.writeFile(show.state.ShowDir + "title.txt", "Background Picture:none\r\nCaption Lung anatomy\r\n");
    show.start({show.addPicture("white.png", Qt::white), show.addPicture("red.png", Qt::red), between,
                show.addPicture("blue.png", Qt::blue)});
    ImageView &view = show.presentation->pictureWindow().view();
    ManualTransitionClock clock;
    // The manual clock moves the transition only through advance and advanceFrame, so the frames
    // are under the test's control.
    view.setClock(&clock);

    show.presentation->next();
    QTRY_VERIFY(view.isTransitionRunning());
    // 100 ms leaves red still arriving; kLongestMs finishes any transition.
    clock.advance(redStillArriving ? 100 : TransitionTiming::kLongestMs);
    view.advanceFrame();
    // The audience saw red: the view painted it.
    QVERIFY(redPixels(view.grab().toImage()) > 1000);

    show.presentation->next();
    // The first next() shows the text slide or movie, and the second starts blue's transition.
    show.presentation->next();
    QTRY_VERIFY(view.isTransitionRunning());
    const QImage first = view.grab().toImage();
    // Blue's first frame shows no red and a black centre: it starts from the empty view.
    QCOMPARE(redPixels(first), 0);
    QCOMPARE(first.pixelColor(first.rect().center()), QColor(Qt::black));
    clock.advance(TransitionTiming::kLongestMs);
    view.advanceFrame();
    QCOMPARE(view.grab().toImage().pixelColor(first.rect().center()), QColor(Qt::blue));
}

void TestSlideWindows::movieLeftWithKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("slide");
    // Slide 2 is the last one, so Space wraps to slide 0.
    QTest::newRow("space on the last slide wraps") << int(Qt::Key_Space) << 0;
    QTest::newRow("backspace goes back") << int(Qt::Key_Backspace) << 1;
}

void TestSlideWindows::movieLeftWithKeys()
{
    QFETCH(int, key);
    QFETCH(int, slide);
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green), "clip.avi"});
    show.presentation->next();
    show.presentation->next();
    MovieWindow &movie = show.presentation->movieWindow();
    QVERIFY(movie.isVisible());
    QVERIFY(!show.presentation->pictureWindow().isVisible());
    VideoView *view = movieView(movie);
    QVERIFY(view);
    QCOMPARE(view->fileName(), show.state.ShowDir + "clip.avi");
    QTest::keyClick(&movie, Qt::Key(key));
    QVERIFY(!movie.isVisible());
    QVERIFY(show.presentation->pictureWindow().isVisible());
    QCOMPARE(show.state.CurrentSlide, slide);
}

void TestSlideWindows::toolbarMovesOnFromMovie_data()
{
    QTest::addColumn<QString>("following");
    QTest::newRow("to a picture") << "b.png";
    QTest::newRow("to a text slide") << "note.txt";
}

void TestSlideWindows::toolbarMovesOnFromMovie()
{
    QFETCH(QString, following);
    PresentationFixture show;
    show.writeFile(show.state.ShowDir + "note.txt", "none\r\nCaptionNote\r\n");
    show.start({show.addPicture("a.png", Qt::red), "clip.avi", following, show.addPicture("b.png", Qt::green)});
    show.presentation->next();
    QVERIFY(show.presentation->movieWindow().isVisible());
    show.presentation->next();
    QVERIFY(!show.presentation->movieWindow().isVisible());
    VideoView *view = movieView(show.presentation->movieWindow());
    QVERIFY(view);
    // Moving on from the movie stops its playback.
    QVERIFY(!view->isPlaying());
    QVERIFY(show.presentation->pictureWindow().isVisible());
}

void TestSlideWindows::windowSystemCloseLeavesTheMovieAsSpaceDoes()
{
    PresentationFixture show;
    QVERIFY(makeClip(show.state.ShowDir + "clip.avi"));
    show.start({show.addPicture("a.png", Qt::red), "clip.avi", show.addPicture("b.png", Qt::green)});
    show.presentation->next();
    MovieWindow &movie = show.presentation->movieWindow();
    QVERIFY(movie.isVisible());
    VideoView *view = movieView(movie);
    QVERIFY(view);
    // Waits up to ten seconds for the clip to start playing.
    QTRY_VERIFY_WITH_TIMEOUT(view->isPlaying(), 10000);
    QVERIFY(movie.close());
    QVERIFY(!movie.isVisible());
    QVERIFY(!view->isPlaying());
    // Closing moves on to slide 2, as Space would.
    QCOMPARE(show.state.CurrentSlide, 2);
    QVERIFY(show.presentation->pictureWindow().isVisible());
    QCOMPARE(show.presentation->pictureWindow().view().fileName(), show.state.ShowDir + "b.png");
}

void TestSlideWindows::editorMoviePreviewReturnsWithoutSlideChange_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("right click") << "click";
    QTest::newRow("window system close") << "close";
    QTest::newRow("window gone while playing") << "delete";
}

void TestSlideWindows::editorMoviePreviewReturnsWithoutSlideChange()
{
    QFETCH(QString, way);
    // A standalone state with the editor preview flag set and slide 3 current.
    SharedState state;
    state.EditorMoviePreview = 1;
    state.CurrentSlide = 3;
    auto movie = std::make_unique<MovieWindow>(state);
    QSignalSpy preview(movie.get(), &MovieWindow::previewLeft);
    QSignalSpy forward(movie.get(), &MovieWindow::leftForward);
    // The path does not exist; the view is still created, and leaving is all that is tested.
    movie->playMovie("/nonexistent/clip.avi", 0);
    VideoView *view = movieView(*movie);
    QVERIFY(view);
    if (way == "click")
        QTest::mouseClick(view, Qt::RightButton);
    else if (way == "close")
        movie->close();
    else
        movie.reset();
    // Destruction emits no previewLeft, yet every way out clears the preview flag and leaves the
    // slide at 3.
    QCOMPARE(preview.size(), way == "delete" ? 0 : 1);
    QCOMPARE(forward.size(), 0);
    QCOMPARE(state.EditorMoviePreview, 0);
    QCOMPARE(state.CurrentSlide, 3);
    QVERIFY(!movie || !movie->isVisible());
}

void TestSlideWindows::movieViewAppearsWithFirstFrame()
{
    QTemporaryDir folder;
    const QString clip = QDir(folder.path()).filePath("clip.avi");
    QVERIFY(makeClip(clip));
    SharedState state;
    MovieWindow movie(state);
    movie.playMovie(clip, 0);
    VideoView *view = movieView(movie);
    QVERIFY(view);
    // The view stays hidden until the first frame arrives, which can take up to ten seconds.
    QVERIFY(!view->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 10000);
    // The view is centred in the movie window.
    QCOMPARE(view->geometry().center(), movie.rect().center());
}

QTEST_MAIN(TestSlideWindows)
#include "tst_slidewindows.moc"
