/*
 * Runs the presentation on an offscreen platform given three screens, laptop, projector and wall,
 * and checks where each window lands and how large it is. Each test picks the slide screen and the
 * presenter screen through the starter's setDisplay, where a null screen means none. It then reads
 * geometries back from the fixture's windows and compares them with the named screens'. Small
 * helpers find toolbar buttons by object name, read the colour at the middle of a shown pixmap and
 * turn the mouse wheel as the window system would. main hands the screen list and the command line
 * to OffscreenScreens::runSuite in place of QTEST_MAIN.
 */
#include "presentationfixture.h"

#include "slidewindows/slideoverview.h"
#include "widgets/bevelbutton.h"
#include "pictures/decodeservice.h"
#include "pictures/imageview.h"
#include "mediaviews/videoview.h"
#include "slidewindows/creditswindow.h"
#include "slidewindows/moviewindow.h"
#include "slidewindows/moviewindownames.h"
#include "slidewindows/picturewindow.h"
#include "presenterview/presenter.h"
#include "presenterview/presenternames.h"
#include "slidewindows/staffphotoviewernames.h"
#include "toolbar/toolbarnames.h"
#include "support/namedcontrol.h"
#include "support/offscreenscreens.h"
#include "support/playingautoshow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

namespace {

// The screens the offscreen platform is given, in this order; the first is
// the primary one.
const char ScreensJson[] = R"({"screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96},
    {"name": "projector", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
    {"name": "wall", "x": 3200, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96}]})";

// Precondition: a button with that object name is a child of the toolbar, since the result is
// dereferenced at once.
void clickToolbarButton(PresentationToolbar *toolbar, const char *name)
{
    toolbar->findChild<BevelButton *>(QString::fromLatin1(name))->click();
}

// Gives an invalid QColor while the label has no picture, so a QTRY_COMPARE simply keeps waiting
// until a slide image has been set.
QColor centreColour(const QLabel &label)
{
    const QImage shown = label.pixmap().toImage();
    return shown.isNull() ? QColor() : shown.pixelColor(shown.rect().center());
}

// One notch of the mouse wheel over the middle of what shows of the
// widget, passed up to its parents until one takes it, as the window
// system's own wheel events are.
void turnWheelDown(QWidget *widget)
{
    // Uses the middle of the visible part, not of the whole widget, so a label taller than its
    // scroll view is hit where it actually shows.
    const QPoint middle = widget->mapToGlobal(widget->visibleRegion().boundingRect().center());
    for (QWidget *receiver = widget; receiver; receiver = receiver->parentWidget()) {
        // Remade for each receiver with the position mapped into that widget; an angle delta of
        // −120 is one notch towards the user, which scrolls down.
        QWheelEvent wheel(receiver->mapFromGlobal(middle), middle, QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &wheel);
        // The first widget that accepts ends the walk, so a scroll area above the label takes the
        // wheel when the label ignores it.
        if (wheel.isAccepted())
            return;
    }
}

} // namespace

// The slides on the screen chosen for them, at their designed size or
// filling it, and the presenter view on the lecturer's screen.
class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void slideSizes_data();
    void slideSizes();
    void presenterViewOnTheOtherScreen();
    void presenterKeysAndAttachments();
    void emptyShowNumbersNoSlide();
    void presenterShowsTheNextSlidesNotes();
    void longNotesCanBeReadToTheirEnd();
    void noPresenterViewWithoutItsScreen();
    void staffPhotoAndCreditsOpenOnTheSlideScreen();
    void screensChangingMidLectureMoveEverythingAtOnce_data();
    void screensChangingMidLectureMoveEverythingAtOnce();
    void overviewAndCoverGoWhereTheyBelong();
    void automaticShowStage_data();
    void automaticShowStage();
    void automaticShowFillsTheSlideScreen_data();
    void automaticShowFillsTheSlideScreen();

private:
    void startWithPresenter(PresentationFixture &show, const QStringList &names);
};

void TestScreens::initTestCase()
{
    // Every test relies on the three screens of ScreensJson being present.
    QCOMPARE(QGuiApplication::screens().size(), 3);
}

void TestScreens::slideSizes_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("decode");
    QTest::addColumn<QSize>("movie");

    // Designed size: 9600 x 7350 twips, the view a pixel wider each side.
    QTest::newRow("off, 1920 x 1080") << "projector" << false << QSize(640, 490) << QSize(642, 492) << QSize(483, 434);
    // Filling, the height is the screen's and the width keeps the design's 640:490 proportion,
    // rounded down: 640 × 800 / 490 = 1044.9 gives 1044. The view then matches the window with no
    // extra pixel.
    QTest::newRow("fill, 1280 x 800") << "laptop" << true << QSize(1044, 800) << QSize(1044, 800) << QSize(1044, 800);
    // 640 × 1080 / 490 = 1410.6, so the projector's slide is 1410 wide.
    QTest::newRow("fill, 1920 x 1080") << "projector" << true << QSize(1410, 1080) << QSize(1410, 1080)
                                       << QSize(1410, 1080);
    // 640 × 2160 / 490 = 2821.2, so the wall's slide is 2821 wide.
    QTest::newRow("fill, 3840 x 2160") << "wall" << true << QSize(2821, 2160) << QSize(2821, 2160)
                                       << QSize(2821, 2160);
}

void TestScreens::slideSizes()
{
    QFETCH(QString, screen);
    QFETCH(bool, fill);
    QFETCH(QSize, window);
    QFETCH(QSize, decode);
    QFETCH(QSize, movie);

    QScreen *slides = OffscreenScreens::named(screen);
    QVERIFY(slides);
    PresentationFixture show;
    // Slides on the chosen screen, with no presenter screen.
    show.starter.setDisplay(fill, slides, nullptr);
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});

    PictureWindow &picture = show.presentation->pictureWindow();
    QCOMPARE(picture.size(), window);
    // Centred on its screen, whether at designed size or filling it.
    QCOMPARE(picture.geometry().center(), slides->geometry().center());
    QCOMPARE(picture.view().size(), decode);
    // The backdrop covers the whole slide screen behind a window that may be smaller.
    QCOMPARE(show.backdrop.geometry(), slides->geometry());
    // The slide on screen and the one decoded ahead, both at the view's size.
    DecodeService &decoder = show.presentation->decoder();
    // Decodes are keyed by path and size, so this also proves both were made at the view's size
    // rather than the window's.
    for (const QString name : {"a.png", "b.png"})
        QTRY_COMPARE(decoder.state({show.state.ShowDir + name, decode}), DecodeService::State::Cached);
    QCOMPARE(picture.view().picture().pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(show.presentation->movieWindow().findChild<VideoView *>(MovieWindowNames::View)->size(), movie);
}

void TestScreens::startWithPresenter(PresentationFixture &show, const QStringList &names)
{
    // Slides at designed size on the projector and the presenter view on the laptop, the two
    // screens every presenter test uses.
    show.starter.setDisplay(false, OffscreenScreens::named("projector"), OffscreenScreens::named("laptop"));
    show.start(names);
}

void TestScreens::presenterViewOnTheOtherScreen()
{
    PresentationFixture show;
    startWithPresenter(show, {show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                              show.addPicture("c.png", Qt::blue)});
    const QRect projector = OffscreenScreens::named("projector")->geometry();
    const QRect laptop = OffscreenScreens::named("laptop")->geometry();
    // Contained rather than equal, since at designed size the picture window is smaller than the
    // screen.
    QVERIFY(projector.contains(show.presentation->pictureWindow().geometry()));
    QCOMPARE(show.backdrop.geometry(), projector);

    Presenter *presenter = show.starter.presenter();
    QVERIFY(presenter);
    QVERIFY(presenter->isVisible());
    QCOMPARE(presenter->objectName(), QString(PresenterNames::Window));
    // The presenter view fills the lecturer's screen, and the toolbar goes there with it.
    QCOMPARE(presenter->geometry(), laptop);
    QVERIFY(laptop.contains(show.toolbar->geometry()));

    auto *current = presenter->findChild<QLabel *>(PresenterNames::CurrentSlide);
    auto *next = presenter->findChild<QLabel *>(PresenterNames::NextSlide);
    auto *number = presenter->findChild<QLabel *>(PresenterNames::SlideNumber);
    // QTRY because the thumbnails are set only once their pictures are decoded.
    QTRY_COMPARE(centreColour(*current), QColor(Qt::red));
    QTRY_COMPARE(centreColour(*next), QColor(Qt::green));
    QCOMPARE(number->text(), QString("Slide 1 of 3"));
    // The allotment reads the toolbar's budget figure followed by "s per slide".
    QCOMPARE(presenter->findChild<QLabel *>(PresenterNames::Allotment)->text(),
             QString("%1 s per slide").arg(show.toolbar->findChild<QLabel *>(ToolbarNames::BudgetLabel)->text()));

    show.presentation->next();
    QTRY_COMPARE(centreColour(*current), QColor(Qt::green));
    QTRY_COMPARE(centreColour(*next), QColor(Qt::blue));
    QCOMPARE(number->text(), QString("Slide 2 of 3"));

    // A jump asked for shows as the slide to come.
    show.presentation->jump(1);
    // jump counts slides from 1, so jump(1) puts the red first slide up as the one to come.
    QTRY_COMPARE(centreColour(*next), QColor(Qt::red));
}

void TestScreens::presenterKeysAndAttachments()
{
    PresentationFixture show;
    const QString first = show.addPicture("a.png", Qt::red);
    // Attachments are files named after the slide with a number appended; the upper-case one shows
    // that the match ignores case, so buttons 1 and 3 light up.
    show.writeFile(show.state.ShowDir + "a.png.1", "clip");
    show.writeFile(show.state.ShowDir + "A.PNG.3", "clip");
    startWithPresenter(show, {first, show.addPicture("b.png", Qt::green)});
    Presenter *presenter = show.starter.presenter();
    QVERIFY(presenter);

    // Buttons 1 to 4 in order; only the numbers that have an attachment file are enabled.
    const QList<bool> expected{true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        auto *button = presenter->findChild<QPushButton *>(PresenterNames::AudioButtonPrefix + QString::number(i + 1));
        QVERIFY(button);
        QCOMPARE(button->isEnabled(), expected.at(i));
    }

    // The presenter view takes the slide keys itself: Space moves on and Backspace goes back.
    QTest::keyClick(presenter, Qt::Key_Space);
    QCOMPARE(show.state.CurrentSlide, std::int16_t(1));
    QCOMPARE(show.presentation->pictureWindow().view().fileName(), show.state.ShowDir + "b.png");
    // b.png has no attachment files, so all four buttons go off.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!presenter->findChild<QPushButton *>(PresenterNames::AudioButtonPrefix + QString::number(i + 1))
                     ->isEnabled());
    QTest::keyClick(presenter, Qt::Key_Backspace);
    QCOMPARE(show.state.CurrentSlide, std::int16_t(0));
    // The presenter's mouse buttons answer as the slide's do.
    QTest::mouseClick(presenter, Qt::RightButton);
    QCOMPARE(show.state.CurrentSlide, std::int16_t(1));
    // The right click also hides the toolbar, and the left click brings it back, as on the slide.
    QVERIFY(!show.toolbar->isVisible());
    QTest::mouseClick(presenter, Qt::LeftButton);
    QVERIFY(show.toolbar->isVisible());
}

void TestScreens::emptyShowNumbersNoSlide()
{
    PresentationFixture show;
    startWithPresenter(show, {});
    Presenter *presenter = show.starter.presenter();
    QVERIFY(presenter);
    // An empty show counts zero for both the slide and the total, and next leaves it so.
    QCOMPARE(presenter->findChild<QLabel *>(PresenterNames::SlideNumber)->text(), QString("Slide 0 of 0"));
    show.presentation->next();
    QCOMPARE(presenter->findChild<QLabel *>(PresenterNames::SlideNumber)->text(), QString("Slide 0 of 0"));
}

void TestScreens::presenterShowsTheNextSlidesNotes()
{
    PresentationFixture show;
    const QStringList names{show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                            show.addPicture("c.png", Qt::blue)};
    show.writeFile(show.state.ShowDir + "a.png.notes", "Welcome");
    // Notes files are matched ignoring case too, and their CRLF line ends are shown as plain
    // newlines.
    show.writeFile(show.state.ShowDir + "B.PNG.notes", "Listen to the heart\r\nthen the lung");
    startWithPresenter(show, names);
    Presenter *presenter = show.starter.presenter();
    QVERIFY(presenter);
    auto *notes = presenter->findChild<QLabel *>(PresenterNames::NextNotes);
    QVERIFY(notes);
    QVERIFY(notes->isVisible());

    // On the first slide, the notes shown are those of the second, the next slide.
    QCOMPARE(notes->text(), QString("Listen to the heart\nthen the lung"));
    show.presentation->next();
    // The next slide, c.png, has no notes file, so the label is empty.
    QCOMPARE(notes->text(), QString());
    show.presentation->next();
    // From the last slide the next one is the first again, so a.png's notes come back.
    QCOMPARE(notes->text(), QString("Welcome"));
}

// Notes longer than the room under the next slide are all there: the
// wheel brings their last line into sight, and the next slide's notes
// start again at their top.
void TestScreens::longNotesCanBeReadToTheirEnd()
{
    PresentationFixture show;
    QStringList lines;
    // Eighty long lines, far more than fit under the next slide on the laptop's 800-pixel height.
    for (int i = 1; i <= 80; ++i)
        lines << QString("Point %1 of the lecture, said slowly and clearly to the back row").arg(i);
    show.writeFile(show.state.ShowDir + "b.png.notes", lines.join("\r\n").toUtf8());
    // d.png gets only the last forty lines, so its text differs from b.png's and can show that the
    // scroll was reset for new notes.
    show.writeFile(show.state.ShowDir + "d.png.notes", lines.mid(40).join("\r\n").toUtf8());
    startWithPresenter(show, {show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                              show.addPicture("c.png", Qt::blue), show.addPicture("d.png", Qt::yellow)});
    Presenter *presenter = show.starter.presenter();
    QVERIFY(presenter);
    auto *notes = presenter->findChild<QLabel *>(PresenterNames::NextNotes);
    QVERIFY(notes && notes->isVisible());
    // CRLF in the file, LF in the label.
    QCOMPARE(notes->text(), lines.join('\n'));
    // The whole text has its room: nothing is cut off below.
    QTRY_VERIFY(notes->height() >= notes->heightForWidth(notes->width()));
    // The label's bottom row is not yet visible, so the notes do overflow their room.
    QVERIFY(notes->visibleRegion().boundingRect().bottom() < notes->height() - 1);

    // Stops as soon as the label's last pixel row is visible; the bound of 200 turns lets a view
    // that never scrolls fail the comparison below instead of looping forever.
    for (int turn = 0; turn < 200 && notes->visibleRegion().boundingRect().bottom() < notes->height() - 1; ++turn)
        turnWheelDown(notes);
    QCOMPARE(notes->visibleRegion().boundingRect().bottom(), notes->height() - 1);
    // More than a sliver of the label still shows at the end, so the scroll did not push it out of
    // sight.
    QVERIFY(notes->visibleRegion().boundingRect().height() > 100);

    show.presentation->next();
    // Two steps make c.png current and d.png the next.
    show.presentation->next();
    QCOMPARE(notes->text(), lines.mid(40).join('\n'));
    // The view is back at the top of the label for the new notes.
    QCOMPARE(notes->visibleRegion().boundingRect().top(), 0);
}

void TestScreens::noPresenterViewWithoutItsScreen()
{
    PresentationFixture show;
    // With neither a slide screen nor a presenter screen, no presenter view is made and no
    // top-level widget carries its object name.
    show.starter.setDisplay(false, nullptr, nullptr);
    show.start({show.addPicture("a.png", Qt::red)});
    QVERIFY(!show.starter.presenter());
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        QVERIFY(window->objectName() != QLatin1String(PresenterNames::Window));
}

// The audience sees the staff photograph and the credits where it sees the
// slides, not on the lecturer's screen with the toolbar.
void TestScreens::staffPhotoAndCreditsOpenOnTheSlideScreen()
{
    PresentationFixture show;
    // The staff photograph viewer is given a Staff1 folder with one picture in it.
    QDir(show.state.ShowDir).mkdir("Staff1");
    show.addPicture("Staff1/one.jpg", Qt::yellow);
    startWithPresenter(show, {show.addPicture("a.png", Qt::red)});
    const QRect projector = OffscreenScreens::named("projector")->geometry();

    clickToolbarButton(show.toolbar, ToolbarNames::StaffPhotoButton);
    QWidget *photo = visibleTopLevel(StaffPhotoViewerNames::Window);
    QVERIFY(photo);
    QVERIFY(projector.contains(photo->geometry()));
    // Centred on the projector, not merely placed somewhere on it.
    QCOMPARE(photo->geometry().center(), projector.center());

    // A yes answer ends the presentation, and the credits then appear on the slide screen.
    show.dialogs.questionAnswers.enqueue(true);
    clickToolbarButton(show.toolbar, ToolbarNames::LeaveButton);
    CreditsWindow *credits = show.starter.credits();
    QVERIFY(credits && credits->isVisible());
    QCOMPARE(credits->geometry().center(), projector.center());
}

void TestScreens::screensChangingMidLectureMoveEverythingAtOnce_data()
{
    QTest::addColumn<QString>("slidesBefore");
    QTest::addColumn<QString>("presenterBefore");
    QTest::addColumn<QString>("slidesAfter");
    QTest::addColumn<QString>("presenterAfter");
    QTest::addColumn<bool>("duringAMovie");
    // An empty name stands for no presenter screen, so there is no presenter view before a
    // projector is connected or after it is disconnected.
    QTest::newRow("projector connected") << "laptop" << "" << "projector" << "laptop" << false;
    QTest::newRow("projector connected during a movie") << "laptop" << "" << "projector" << "laptop" << true;
    QTest::newRow("projector disconnected") << "projector" << "laptop" << "laptop" << "" << false;
    // The slide screen stays the projector; only the lecturer's screen goes.
    QTest::newRow("presenter view turned off") << "projector" << "laptop" << "projector" << "" << false;
}

// What the audience sees moves together to the new slide screen, without
// waiting for the next slide change, and the presenter view and the
// toolbar to the lecturer's screen.
void TestScreens::screensChangingMidLectureMoveEverythingAtOnce()
{
    QFETCH(QString, slidesBefore);
    QFETCH(QString, presenterBefore);
    QFETCH(QString, slidesAfter);
    QFETCH(QString, presenterAfter);
    QFETCH(bool, duringAMovie);
    PresentationFixture show;
    show.starter.setDisplay(false, OffscreenScreens::named(slidesBefore), OffscreenScreens::named(presenterBefore));
    // clip.avi is not written to the show folder; as the second slide it puts the movie window on
    // screen when duringAMovie steps to it.
    show.start({show.addPicture("a.png", Qt::red), "clip.avi"});
    if (duringAMovie)
        show.presentation->next();

    // The same call that set the screens at the start, now made while the slides are showing.
    show.starter.setDisplay(false, OffscreenScreens::named(slidesAfter), OffscreenScreens::named(presenterAfter));
    const QRect slides = OffscreenScreens::named(slidesAfter)->geometry();
    QCOMPARE(show.backdrop.geometry(), slides);
    PictureWindow &picture = show.presentation->pictureWindow();
    QCOMPARE(picture.geometry().center(), slides.center());
    MovieWindow &movie = show.presentation->movieWindow();
    // The movie window stays shown across the move exactly when a movie was on, and then it fills
    // the new slide screen.
    QCOMPARE(movie.isVisible(), duringAMovie);
    if (duringAMovie)
        QCOMPARE(movie.geometry(), slides);
    Presenter *presenter = show.starter.presenter();
    QCOMPARE(presenter != nullptr, !presenterAfter.isEmpty());
    // With no presenter view, the toolbar's screen is the slide screen.
    const QRect lecturers = presenter ? OffscreenScreens::named(presenterAfter)->geometry() : slides;
    if (presenter)
        QCOMPARE(presenter->geometry(), lecturers);
    // A visible presenter window exists exactly when the starter has one.
    QVERIFY(!visibleTopLevel(PresenterNames::Window) == !presenter);
    QVERIFY(lecturers.contains(show.toolbar->geometry()));

    // The next slide stays there.
    show.presentation->next();
    QCOMPARE(show.backdrop.geometry(), slides);
    QCOMPARE(picture.geometry().center(), slides.center());
}

// The overview is for the lecturer: on the presenter view's screen. The
// cover and the typed number are for the audience: on the slides' screen.
void TestScreens::overviewAndCoverGoWhereTheyBelong()
{
    PresentationFixture show;
    startWithPresenter(show, {show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
    Presenter *presenter = show.starter.presenter();
    // Tab reaches the overview from the presenter view, as it does from the slides.
    QTest::keyClick(presenter, Qt::Key_Tab);
    SlideOverview *overview = show.presentation->overview();
    QVERIFY(overview);
    QCOMPARE(overview->geometry(), OffscreenScreens::named("laptop")->geometry());
    // Tab inside the overview closes it again.
    QTest::keyClick(overview, Qt::Key_Tab);
    QVERIFY(!show.presentation->overview());

    // B gives the black cover and 2 a typed number, both through the presenter view's keyboard.
    QTest::keyClick(presenter, Qt::Key_B);
    QTest::keyClick(presenter, Qt::Key_2);
    const QRect projector = OffscreenScreens::named("projector")->geometry();
    QWidget *cover = visibleTopLevel("ScreenCover");
    QVERIFY(cover);
    QCOMPARE(cover->geometry(), projector);
    QWidget *badge = visibleTopLevel("TypedNumber");
    QVERIFY(badge);
    QVERIFY(projector.contains(badge->geometry()));
    QTest::keyClick(presenter, Qt::Key_Return);
    // Return still takes the typed number under the cover: 2, counted from 1, is index 1.
    QCOMPARE(show.state.CurrentSlide, 1);
}

void TestScreens::automaticShowStage_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QRect>("stage");
    // The layout is 9645 x 6660 twips, 643 x 444 pixels.
    QTest::newRow("designed size in the middle") << QRect(0, 0, 1920, 1080) << false << QRect(638, 318, 643, 444);
    // Filling the height: 643 × 1080 / 444 = 1564.05 gives 1564 wide, with the left edge at (1920
    // − 1564) / 2 = 178.
    QTest::newRow("fills the height of 1920 x 1080") << QRect(0, 0, 1920, 1080) << true << QRect(178, 0, 1564, 1080);
    // A square screen limits the width instead: 444 × 1024 / 643 = 707.06 gives 707 high, with the
    // top at (1024 − 707) / 2 = 158.5, taken as 158.
    QTest::newRow("fills the width of 1024 x 1024") << QRect(0, 0, 1024, 1024) << true << QRect(0, 158, 1024, 707);
    // 643 × 2160 / 444 = 3128.1 gives 3128 wide, with the left edge at (3840 − 3128) / 2 = 356.
    QTest::newRow("4K") << QRect(0, 0, 3840, 2160) << true << QRect(356, 0, 3128, 2160);
    // Without fill the stage keeps its size and overhangs: (640 − 643) / 2 = −1.5 is expected as
    // −2, the lower of the two, and (480 − 444) / 2 = 18.
    QTest::newRow("a screen smaller than the layout") << QRect(0, 0, 640, 480) << false << QRect(-2, 18, 643, 444);
}

void TestScreens::automaticShowStage()
{
    QFETCH(QRect, screen);
    QFETCH(bool, fill);
    QFETCH(QRect, stage);
    // stageOn depends only on the screen and fill, so it is checked without making a window.
    QCOMPARE(AutoShowWindow::stageOn(screen, fill), stage);
}

void TestScreens::automaticShowFillsTheSlideScreen_data()
{
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QRect>("stage");
    // The same stages as the 1920 × 1080 rows above, since the projector is that size.
    QTest::newRow("fill the screen") << true << QRect(178, 0, 1564, 1080);
    QTest::newRow("designed size") << false << QRect(638, 318, 643, 444);
}

// On the projector, black all over, the layout and its views in the
// middle, the mouse pointer hidden.
void TestScreens::automaticShowFillsTheSlideScreen()
{
    QFETCH(bool, fill);
    QFETCH(QRect, stage);
    // PlayingAutoShow starts the automatic show on the projector with the given fill.
    PlayingAutoShow show(QStringLiteral("projector"), fill);
    AutoShowWindow &window = show.window();
    // The window covers the whole projector at its place on the shared desktop, to the right of
    // the laptop at x 1280.
    QCOMPARE(window.geometry(), QRect(1280, 0, 1920, 1080));
    QCOMPARE(window.screen(), OffscreenScreens::named("projector"));
    QCOMPARE(window.cursor().shape(), Qt::BlankCursor);
    // The full picture's place is compared with PlayingAutoShow::fullPictureOn, which derives it
    // from the stage.
    QCOMPARE(show.fullPicturePlace(), PlayingAutoShow::fullPictureOn(stage));
    const QImage shot = window.grab().toImage();
    // Points five pixels in from two opposite corners lie outside the stage at either fill, so
    // they show the black background.
    QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(shot.width() - 5, shot.height() - 5), QColor(Qt::black));
    QTest::keyClick(&window, Qt::Key_Escape);
    // Escape leaves the automatic show by hiding its window.
    QVERIFY(!window.isVisible());
}

int main(int argc, char *argv[])
{
    // runSuite gets the screen list together with the command line and runs TestScreens.
    return OffscreenScreens::runSuite<TestScreens>(argc, argv, ScreensJson);
}

#include "tst_screens.moc"
