/*
 * Tests ImageView as a widget: loading and emptying by file name, fitting the picture into the
 * view, and decoding again when the view grows. It also covers transitions from the old screen to
 * the new one, the targa load mode, pictures handed in already decoded, the highlight frame,
 * pointer signals and printing. SteppedView pairs a view with a ManualTransitionClock, so a
 * transition moves only when the test advances the clock and calls advanceFrame, and a spy counts
 * transitionFinished reports. Screens are compared as RGB32 grabs against settledScreen, a second
 * view that showed the same file without a transition. Most tests put up their first picture with
 * loadAndSettle and count reports from that point on.
 */
#include "pictures/decodeservice.h"
#include "pictures/imageview.h"
#include "pictures/pictureloader.h"
#include "support/effectnumbers.h"
#include "support/testfiles.h"
#include "transitions/effecttable.h"
#include "transitions/manualtransitionclock.h"
#include "transitions/transitiontiming.h"

#include <QEnterEvent>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QSize kViewSize(200, 100);

QString fixture(const QString &name)
{
    return QStringLiteral(VOSKHORN_TEST_DATA_DIR "/pictures/") + name;
}

// A square picture unlike the four-quarter fixtures in every pixel.
QString otherPicture()
{
    // Static, so the file lives for the whole run and is written only once; its channel values lie
    // between 60 and 178, never 0 or 255 as in the fixtures.
    static QTemporaryDir folder;
    const QString path = folder.filePath("other.png");
    if (!QFile::exists(path)) {
        QImage image(60, 60, QImage::Format_RGB32);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                image.setPixel(x, y, qRgb(100 + x, 60 + 2 * y, 150));
        image.save(path);
    }
    return path;
}

QImage solid(const QSize &size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A view of the test size whose transitions move only when the test steps
// its clock.
struct SteppedView
{
    // Declared before view, so it is destroyed after the view that holds its address.
    ManualTransitionClock clock;
    std::unique_ptr<ImageView> view = std::make_unique<ImageView>();
    std::unique_ptr<QSignalSpy> finished;

    SteppedView()
    {
        view->resize(kViewSize);
        view->setClock(&clock);
        finished = std::make_unique<QSignalSpy>(view.get(), &ImageView::transitionFinished);
    }

    // grab draws the widget even while it is hidden; converting to RGB32 lets whole screens be
    // compared pixel by pixel.
    QImage screen() const { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// What the view shows for a picture put up without a transition.
QImage settledScreen(const QString &path)
{
    SteppedView reference;
    reference.view->setFileName(path);
    // Yields a null image if the reference view does not report within QTest's default wait.
    if (!QTest::qWaitFor([&] { return reference.finished->count() == 1; }))
        return {};
    return reference.screen();
}

bool loadAndSettle(SteppedView &stepped, const QString &path)
{
    // Effect 0 puts the picture up without a transition; counting from before lets this work on a
    // view that has already reported.
    stepped.view->setEffect(0);
    const int before = int(stepped.finished->count());
    stepped.view->setFileName(path);
    return QTest::qWaitFor([&] { return stepped.finished->count() == before + 1; });
}

} // namespace

class TestImageView : public QObject
{
    Q_OBJECT

private slots:
    void fileNameLoadsShowsAndEmpties();
    void unreadableFileLeavesTheViewEmpty_data();
    void unreadableFileLeavesTheViewEmpty();
    void fitsThePictureCentredWithItsAspect();
    void growingViewDecodesAgainAtTheNewSize();
    void viewShownLateKeepsItsPlaceInTheDecodeQueue();
    void transitionRunsFromOldToNewAndReportsOnce_data();
    void transitionRunsFromOldToNewAndReportsOnce();
    void newFileDuringATransitionCompletesIt();
    void emptyingThenLoadingStartsFromThePictureOnScreen();
    void finishingClearsBothSwitches();
    void targaLoadModeReadsTargaWhateverTheName();
    void preparingForAFileReadsItAsItsKind_data();
    void preparingForAFileReadsItAsItsKind();
    void assignedPictureShowsAtItsNaturalSize();
    void decodedPictureShowsAsItsFile();
    void highlightColourFramesTheView_data();
    void highlightColourFramesTheView();
    void pointerAndButtonsRaiseTheirEvents();
    void printsThePictureIntoTheAreaOnThePage();
};

void TestImageView::fileNameLoadsShowsAndEmpties()
{
    SteppedView stepped;
    const QString path = fixture("plain.png");
    QVERIFY(loadAndSettle(stepped, path));
    QCOMPARE(stepped.view->fileName(), path);
    QCOMPARE(stepped.view->pictureWidth(), 32);
    QCOMPARE(stepped.view->pictureHeight(), 24);
    QCOMPARE(stepped.view->picture().size(), QSize(32, 24));
    // plain.png fitted into 200 x 100 spans x 33 to 166; (90, 20) lies in its top-left quarter,
    // which is red.
    QCOMPARE(stepped.screen().pixel(kViewSize.width() / 2 - 10, 20), qRgb(255, 0, 0));

    // Emptying takes effect at once: the name, picture, width and screen are cleared without
    // waiting for events.
    stepped.view->setFileName(QString());
    QCOMPARE(stepped.view->fileName(), QString());
    QVERIFY(stepped.view->picture().isNull());
    QCOMPARE(stepped.view->pictureWidth(), 0);
    QCOMPARE(stepped.screen(), solid(kViewSize, Qt::black));
    // Emptying is no transition: nothing more is reported.
    QCoreApplication::processEvents();
    QCOMPARE(stepped.finished->count(), 1);
}

void TestImageView::unreadableFileLeavesTheViewEmpty_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("broken jpeg") << fixture("broken.jpg");
    QTest::newRow("missing file") << fixture("nowhere.png");
    // fixture("") is the pictures folder itself, a directory rather than a file.
    QTest::newRow("the show folder alone") << fixture("");
}

void TestImageView::unreadableFileLeavesTheViewEmpty()
{
    QFETCH(QString, path);
    SteppedView stepped;
    QVERIFY(loadAndSettle(stepped, fixture("plain.png")));
    stepped.view->setEffect(1);
    stepped.view->setFileName(path);
    // The view still settles and reports, so whoever waits for it goes on.
    QTRY_COMPARE(stepped.finished->count(), 2);
    // The failed name is kept even though nothing is shown.
    QCOMPARE(stepped.view->fileName(), path);
    QVERIFY(stepped.view->picture().isNull());
    QCOMPARE(stepped.view->pictureWidth(), 0);
    QCOMPARE(stepped.screen(), solid(kViewSize, Qt::black));
}

void TestImageView::fitsThePictureCentredWithItsAspect()
{
    const QImage screen = settledScreen(fixture("plain.png"));
    QVERIFY(!screen.isNull());
    // 32 x 24 fitted into 200 x 100 is 133 x 100, starting 33 pixels in.
    QCOMPARE(screen.pixel(20, 50), qRgb(0, 0, 0));
    QCOMPARE(screen.pixel(180, 50), qRgb(0, 0, 0));
    // One point in each quarter of the fitted picture, read in the order red, green, blue, white.
    QCOMPARE(screen.pixel(50, 25), qRgb(255, 0, 0));
    QCOMPARE(screen.pixel(150, 25), qRgb(0, 255, 0));
    QCOMPARE(screen.pixel(50, 75), qRgb(0, 0, 255));
    QCOMPARE(screen.pixel(150, 75), qRgb(255, 255, 255));
}

void TestImageView::growingViewDecodesAgainAtTheNewSize()
{
    const QImage large = settledScreen(otherPicture());
    SteppedView stepped;
    // Loaded at 20 x 10 first, so the decode fits that small size and growing needs a new decode.
    stepped.view->resize(20, 10);
    QVERIFY(loadAndSettle(stepped, otherPicture()));
    stepped.view->resize(kViewSize);
    // A hidden widget learns of its new size when it is next drawn.
    stepped.screen();
    // The grab makes the view notice its new size and start decoding again.
    QVERIFY(stepped.view->isLoading());
    QTRY_VERIFY(!stepped.view->isLoading());
    // After the new decode the screen matches that of a view that loaded at full size from the
    // start.
    QCOMPARE(stepped.screen(), large);
    // A sharper copy of the same picture is no new picture: nothing reported.
    QCoreApplication::processEvents();
    QCOMPARE(stepped.finished->count(), 1);
}

// A view given its file while hidden learns its size only when shown: its
// decode, asked at that size already, must not go to the back of a queue
// that filled meanwhile.
void TestImageView::viewShownLateKeepsItsPlaceInTheDecodeQueue()
{
    QTemporaryDir folder;
    const QString photo = folder.filePath("photo.jpg");
    QVERIFY(TestFiles::writeLargePhoto(photo));
    DecodeService service;
    QList<QSize> order;
    connect(&service, &DecodeService::decoded, this,
            [&order](quint64, const DecodeKey &key, const QImage &) { order << key.size; });
    // Two full-size decodes are requested before the view, so they start first and later requests
    // must queue.
    service.request({photo, QSize()});
    service.request({photo, QSize(2999, 2999)});
    ImageView view;
    view.setDecodeService(service);
    view.resize(kViewSize);
    view.setFileName(photo);
    const QList<QSize> others{{100, 100}, {110, 110}, {120, 120}};
    for (const QSize &size : others)
        service.request({photo, size});
    view.show();

    QTRY_VERIFY(!view.isLoading());
    // Six deliveries: the two full-size decodes, the view's picture at 200 x 100, and the three
    // others.
    QTRY_COMPARE(order.size(), 6);
    QVERIFY(order.contains(kViewSize));
    // The view's picture must arrive before the last of the three pictures requested after it.
    QVERIFY(order.indexOf(kViewSize) < order.indexOf(others.last()));
}

void TestImageView::transitionRunsFromOldToNewAndReportsOnce_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("speed");
    for (int number : EffectNumbers::aroundTheTable())
        QTest::addRow("effect %d", number) << number << (number % 2 ? 5 : 50);
    QTest::addRow("effect 500") << 500 << 5;
}

void TestImageView::transitionRunsFromOldToNewAndReportsOnce()
{
    QFETCH(int, effect);
    QFETCH(int, speed);
    // Static, so the two reference screens are built once and reused by every row.
    static const QImage oldScreen = settledScreen(fixture("plain.png"));
    static const QImage newScreen = settledScreen(otherPicture());
    SteppedView stepped;
    QVERIFY(loadAndSettle(stepped, fixture("plain.png")));
    // Clearing the spy makes the counts below refer to the new picture only.
    stepped.finished->clear();

    stepped.view->setEffect(effect);
    stepped.view->setEffectSpeed(speed);
    stepped.view->setFileName(otherPicture());
    // Waits only for the decode; any transition has not moved yet, because the clock has not.
    QTRY_VERIFY(!stepped.view->isLoading());

    // An effect without a transition shows the new picture as soon as it is decoded and reports
    // once.
    if (!EffectNumbers::hasTransition(effect)) {
        QVERIFY(!stepped.view->isTransitionRunning());
        QCOMPARE(stepped.screen(), newScreen);
        QTRY_COMPARE(stepped.finished->count(), 1);
        return;
    }
    const int duration = TransitionTiming::durationMs(effect, speed);
    QVERIFY(stepped.view->isTransitionRunning());
    QCOMPARE(stepped.screen(), oldScreen);
    // Halfway through, for example 500 ms into a 1000 ms transition, the screen must be neither
    // picture.
    stepped.clock.advance(duration / 2);
    stepped.view->advanceFrame();
    const QImage middle = stepped.screen();
    QVERIFY(middle != oldScreen && middle != newScreen);
    // Brings the clock to one millisecond short of the end, 999 of 1000, and there is still no
    // report.
    stepped.clock.advance(duration - duration / 2 - 1);
    stepped.view->advanceFrame();
    QCOMPARE(stepped.finished->count(), 0);
    // Reaching the full duration ends the transition and reports exactly once.
    stepped.clock.advance(1);
    stepped.view->advanceFrame();
    QCOMPARE(stepped.finished->count(), 1);
    QCOMPARE(stepped.screen(), newScreen);
    // Another frame after the end must not report again.
    stepped.view->advanceFrame();
    QCoreApplication::processEvents();
    QCOMPARE(stepped.finished->count(), 1);
}

void TestImageView::newFileDuringATransitionCompletesIt()
{
    const QImage middleScreen = settledScreen(otherPicture());
    SteppedView stepped;
    QVERIFY(loadAndSettle(stepped, fixture("plain.png")));
    stepped.finished->clear();
    stepped.view->setEffect(42);
    stepped.view->setFileName(otherPicture());
    QTRY_VERIFY(stepped.view->isTransitionRunning());
    // 100 ms into effect 42, partway through the transition.
    stepped.clock.advance(100);
    stepped.view->advanceFrame();

    // The next picture's transition starts from the completed one.
    stepped.view->setEffect(3);
    // The new file ends the running transition at once, and the next transition starts only when
    // photo.jpg has been decoded.
    stepped.view->setFileName(fixture("photo.jpg"));
    QVERIFY(!stepped.view->isTransitionRunning());
    QTRY_VERIFY(stepped.view->isTransitionRunning());
    // The new transition begins from the other picture fully shown, not from the frame it had
    // reached.
    QCOMPARE(stepped.screen(), middleScreen);
    stepped.clock.advance(TransitionTiming::kLongestMs);
    stepped.view->advanceFrame();
    QCoreApplication::processEvents();
    // Only the transition that ran to its end reports.
    QCOMPARE(stepped.finished->count(), 1);
    QCOMPARE(stepped.screen(), settledScreen(fixture("photo.jpg")));
}

void TestImageView::emptyingThenLoadingStartsFromThePictureOnScreen()
{
    // A slide change empties the view and loads the next picture in one go;
    // the audience sees the old slide turn into the new one.
    const QImage oldScreen = settledScreen(fixture("plain.png"));
    SteppedView stepped;
    QVERIFY(loadAndSettle(stepped, fixture("plain.png")));
    QCOMPARE(stepped.screen(), oldScreen);
    stepped.view->setEffect(1);
    stepped.view->refresh();
    // Emptying followed at once by a new file: the view keeps the old picture on screen rather
    // than going black.
    stepped.view->setFileName(QString());
    stepped.view->refresh();
    stepped.view->setFileName(otherPicture());
    // The old slide stays up while the next one decodes, then moves.
    QVERIFY(stepped.view->isLoading());
    QCOMPARE(stepped.screen(), oldScreen);
    // Still the old screen after the transition has started, since the clock has not moved.
    QTRY_VERIFY(stepped.view->isTransitionRunning());
    QCOMPARE(stepped.screen(), oldScreen);
}

void TestImageView::finishingClearsBothSwitches()
{
    SteppedView stepped;
    // Both switches are set before the picture loads, and they stay set while the transition runs.
    stepped.view->setChangeArmed(true);
    stepped.view->setChangeActive(true);
    stepped.view->setEffect(5);
    stepped.view->setFileName(fixture("plain.png"));
    QTRY_VERIFY(stepped.view->isTransitionRunning());
    QVERIFY(stepped.view->changeArmed() && stepped.view->changeActive());
    stepped.clock.advance(TransitionTiming::kLongestMs);
    stepped.view->advanceFrame();
    QCOMPARE(stepped.finished->count(), 1);
    // The step that finishes the transition clears both switches along with the report.
    QVERIFY(!stepped.view->changeArmed());
    QVERIFY(!stepped.view->changeActive());
}

void TestImageView::targaLoadModeReadsTargaWhateverTheName()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("scan.dat");
    QVERIFY(QFile::copy(fixture("packed.tga"), path));
    SteppedView stepped;
    QVERIFY(loadAndSettle(stepped, path));
    // Read by its name, scan.dat gives no picture.
    QCOMPARE(stepped.view->pictureWidth(), 0);

    // The targa mode takes effect only once it is enabled.
    stepped.view->setLoadMode(ImageView::kTargaLoadMode);
    stepped.view->setLoadModeEnabled(true);
    QVERIFY(loadAndSettle(stepped, path));
    QCOMPARE(stepped.view->pictureWidth(), 32);
    // (4, 4) lies in the fixture's red top-left quarter.
    QCOMPARE(stepped.view->picture().pixel(4, 4), qRgb(255, 0, 0));
}

void TestImageView::preparingForAFileReadsItAsItsKind_data()
{
    QTest::addColumn<ImageView::PictureKind>("kind");
    QTest::addColumn<ImageView::PictureKind>("before");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("loadMode");
    QTest::newRow("targa") << ImageView::PictureKind::Targa << ImageView::PictureKind::Ordinary << 32
                           << int(ImageView::kTargaLoadMode);
    // The ordinary kind leaves the load mode at 0 and disabled, so the targa file reads as
    // nothing.
    QTest::newRow("ordinary after targa")
        << ImageView::PictureKind::Ordinary << ImageView::PictureKind::Targa << 0 << 0;
}

void TestImageView::preparingForAFileReadsItAsItsKind()
{
    QFETCH(ImageView::PictureKind, kind);
    QFETCH(ImageView::PictureKind, before);
    QFETCH(int, width);
    QFETCH(int, loadMode);
    QTemporaryDir folder;
    const QString path = folder.filePath("scan.dat");
    QVERIFY(QFile::copy(fixture("packed.tga"), path));
    SteppedView stepped;
    QVERIFY(loadAndSettle(stepped, fixture("plain.png")));
    // The opposite kind is set first, so prepareForFile has to change it.
    stepped.view->setPictureKind(before);

    stepped.view->prepareForFile(path, kind);
    QTRY_VERIFY(!stepped.view->isLoading());
    QCOMPARE(stepped.view->fileName(), path);
    QCOMPARE(stepped.view->pictureWidth(), width);
    QCOMPARE(stepped.view->loadMode(), loadMode);
    QCOMPARE(stepped.view->loadModeEnabled(), kind == ImageView::PictureKind::Targa);
}

void TestImageView::assignedPictureShowsAtItsNaturalSize()
{
    SteppedView stepped;
    QImage picture = solid(QSize(320, 240), Qt::blue);
    picture.setPixel(0, 0, qRgb(255, 255, 0));
    stepped.view->setPicture(picture);
    // A picture set directly still reports once.
    QTRY_COMPARE(stepped.finished->count(), 1);
    QCOMPARE(stepped.view->fileName(), QString());
    QCOMPARE(stepped.view->pictureWidth(), 320);
    QCOMPARE(stepped.view->pictureHeight(), 240);
    QCOMPARE(stepped.view->picture(), picture);
    // 320 x 240 fitted into 200 x 100 is about 133 x 100, so (100, 50) lies well inside and is
    // blue; only the corner pixel is yellow.
    QCOMPARE(stepped.screen().pixel(100, 50), qRgb(0, 0, 255));
}

void TestImageView::decodedPictureShowsAsItsFile()
{
    const QString path = otherPicture();
    const QImage newScreen = settledScreen(path);
    SteppedView stepped;
    QVERIFY(loadAndSettle(stepped, fixture("plain.png")));
    stepped.finished->clear();
    stepped.view->setEffect(5);
    // Decoded ahead at a third of the file's 60 x 60.
    stepped.view->showDecoded(path, PictureLoader::loadToFit(path, QSize(20, 20)));
    // The picture is already decoded, so nothing loads and the transition starts at once.
    QVERIFY(!stepped.view->isLoading());
    QVERIFY(stepped.view->isTransitionRunning());
    QCOMPARE(stepped.view->fileName(), path);
    // Width and height report the file's 60 x 60, not the 20 x 20 of the decode.
    QCOMPARE(stepped.view->pictureWidth(), 60);
    QCOMPARE(stepped.view->pictureHeight(), 60);
    QCOMPARE(stepped.finished->count(), 0);
    stepped.clock.advance(TransitionTiming::kLongestMs);
    stepped.view->advanceFrame();
    QCOMPARE(stepped.finished->count(), 1);
    // A larger view decodes the file anew, and the full picture is the file's.
    stepped.view->resize(kViewSize * 2);
    // The grab at 400 x 200 asks for more than the 20 x 20 decode holds, so a new decode starts.
    stepped.screen();
    QVERIFY(stepped.view->isLoading());
    QTRY_VERIFY(!stepped.view->isLoading());
    // After the new decode, the picture held equals a plain full load of the file.
    QCOMPARE(stepped.view->picture(), PictureLoader::load(path));
    stepped.view->resize(kViewSize);
    QCOMPARE(stepped.screen(), newScreen);

    // A file no loader reads empties the view and still reports.
    stepped.view->showDecoded(fixture("broken.jpg"), QImage());
    QCOMPARE(stepped.view->fileName(), fixture("broken.jpg"));
    QCOMPARE(stepped.view->pictureWidth(), 0);
    // A null decode empties the view at once, but the report comes only later, through the event
    // loop.
    QCOMPARE(stepped.finished->count(), 1);
    QTRY_COMPARE(stepped.finished->count(), 2);
    QCOMPARE(stepped.screen(), solid(kViewSize, Qt::black));
}

void TestImageView::highlightColourFramesTheView_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QRgb>("drawn");
    QTest::newRow("red on a hovered thumbnail") << 255 << qRgb(255, 0, 0);
    // 12632256 is 0xC0C0C0, which is silver; 16711680 is 0xFF0000, whose top byte is blue because
    // the int holds red in its low byte.
    QTest::newRow("silver otherwise") << 12632256 << qRgb(192, 192, 192);
    QTest::newRow("blue, red in the low byte") << 16711680 << qRgb(0, 0, 255);
}

void TestImageView::highlightColourFramesTheView()
{
    QFETCH(int, colour);
    QFETCH(QRgb, drawn);
    SteppedView stepped;
    QVERIFY(loadAndSettle(stepped, fixture("plain.png")));
    stepped.view->setHighlightColor(colour);
    QCOMPARE(stepped.view->highlightColor(), colour);
    const QImage screen = stepped.screen();
    // Points on the left edge, the top edge and the bottom-right corner take the frame colour,
    // while (50, 25) inside is still the picture's red.
    QCOMPARE(screen.pixel(0, 50), drawn);
    QCOMPARE(screen.pixel(100, 0), drawn);
    QCOMPARE(screen.pixel(199, 99), drawn);
    QCOMPARE(screen.pixel(50, 25), qRgb(255, 0, 0));
}

void TestImageView::pointerAndButtonsRaiseTheirEvents()
{
    ImageView view;
    view.resize(kViewSize);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy entered(&view, &ImageView::pointerEntered);
    QSignalSpy left(&view, &ImageView::pointerLeft);
    QSignalSpy clicked(&view, &ImageView::clicked);
    QSignalSpy doubleClicked(&view, &ImageView::doubleClicked);
    QSignalSpy buttons(&view, &ImageView::mouseButton);

    // Enter and leave are sent straight to the view, and each raises its own signal once.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)));
    QCoreApplication::sendEvent(&view, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &leave);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);

    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(50, 50));
    // A right click raises no clicked signal.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(buttons.count(), 2);
    QCOMPARE(buttons.at(0).at(0).toInt(), 1);
    // mouseButton carries 1 for the left button and 2 for the right.
    QCOMPARE(buttons.at(1).at(0).toInt(), 2);

    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(doubleClicked.count(), 1);
}

void TestImageView::printsThePictureIntoTheAreaOnThePage()
{
    SteppedView stepped;
    QVERIFY(loadAndSettle(stepped, fixture("plain.png")));
    QImage page = solid(QSize(400, 300), QColor(128, 128, 128));
    page.setDotsPerMeterX(3780); // 96 dots an inch: 15 twips a dot
    page.setDotsPerMeterY(3780);
    // At 15 twips a dot, left and top of 150 give 10 dots, a width of 1500 gives 100 and a height
    // of 750 gives 50.
    stepped.view->setPrintLeft(150);
    stepped.view->setPrintTop(150);
    stepped.view->setPrintWidth(1500);
    stepped.view->setPrintHeight(750);
    {
        QPainter painter(&page);
        stepped.view->printOn(&painter);
    }
    // The area is 100 x 50 dots at (10, 10); the picture fits it 67 x 50.
    QCOMPARE(page.pixel(5, 5), qRgb(128, 128, 128));
    // (15, 20) lies inside the area yet stays grey, so the 67-dot-wide picture does not start at
    // the area's left edge.
    QCOMPARE(page.pixel(15, 20), qRgb(128, 128, 128));
    // (35, 15) falls in the picture's red top-left quarter, and (85, 55) in its white bottom-right
    // quarter.
    QCOMPARE(page.pixel(35, 15), qRgb(255, 0, 0));
    QCOMPARE(page.pixel(85, 55), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(150, 100), qRgb(128, 128, 128));

    // An area off the page still prints the whole picture, on the page.
    stepped.view->setPrintLeft(100000);
    QImage second = solid(QSize(400, 300), QColor(128, 128, 128));
    second.setDotsPerMeterX(3780);
    second.setDotsPerMeterY(3780);
    {
        QPainter painter(&second);
        stepped.view->printOn(&painter);
    }
    // These are the centres of the page's top-left and bottom-right quarters.
    QCOMPARE(second.pixel(100, 75), qRgb(255, 0, 0));
    QCOMPARE(second.pixel(300, 225), qRgb(255, 255, 255));
}

QTEST_MAIN(TestImageView)
#include "tst_imageview.moc"
