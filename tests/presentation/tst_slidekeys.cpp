/*
 * Tests the keys of a presentation, starting from the key map. SlideKeyMap::command is checked
 * alone for each key and its typed text. The fixture's presentation is then driven by key clicks
 * in the picture window, a text slide's label, the toolbar, the presenter view, the movie window
 * and the slide overview. Outcomes are read from the shared show state, above all CurrentSlide
 * counted from 0, from the presentation's typed number, cover colour and overview, and from the
 * fixture's record of dialogs shown. Typed numbers, jump and goTo count slides from 1, and an
 * answer to the leave question is queued before the key that asks it.
 */
#include "presentationfixture.h"

#include "pictures/decodeservice.h"
#include "pictures/imageview.h"
#include "slidewindows/moviewindow.h"
#include "slidewindows/picturewindow.h"
#include "slidewindows/picturewindownames.h"
#include "presenterview/presenter.h"
#include "slidewindows/slidekeymap.h"
#include "slidewindows/slideoverview.h"
#include "toolbar/toolbarnames.h"
#include "widgets/bevelbutton.h"
#include "support/namedcontrol.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// Lets SlideCommand serve as a QTest data column.
Q_DECLARE_METATYPE(SlideCommand)


// The keys of the presentation and of presentation clickers, the same in
// every window that has the keyboard: moving, jumping by number, the black
// and white screen, leaving and the overview of all slides.
class TestSlideKeys : public QObject
{
    Q_OBJECT

private slots:
    void keyMap_data();
    void keyMap();
    void keysInEveryWindow_data();
    void keysInEveryWindow();
    void keysLeaveTheMovie_data();
    void keysLeaveTheMovie();
    void typedNumberJumps_data();
    void typedNumberJumps();
    void typedNumberShowsInTheCorner();
    void typedNumberGoesWhenTheSlidesMoveOtherwise_data();
    void typedNumberGoesWhenTheSlidesMoveOtherwise();
    void typedNumberReachesTheLastOfALargeShow();
    void slideOnScreenAskedForStaysAsItIs_data();
    void slideOnScreenAskedForStaysAsItIs();
    void coverTurnsBlackOrWhiteAndBackWhileTimingRuns();
    void overviewChoosesJumpsAndReturns();
    void overviewAsksOnlyForTheThumbnailsInSight();
    void jumpBackRetracesTheJumps_data();
    void jumpBackRetracesTheJumps();
};

void TestSlideKeys::keyMap_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<SlideCommand>("command");
    // Each row gives the key code and the text that key brings, since the map reads both: the same
    // Qt::Key_Z or Qt::Key_P gives different commands depending on its text.
    const struct
    {
        const char *row;
        int key;
        const char *text;
        SlideCommand command;
    } rows[] = {
        {"space", Qt::Key_Space, " ", SlideCommand::Next},
        {"page down", Qt::Key_PageDown, "", SlideCommand::Next},
        {"right", Qt::Key_Right, "", SlideCommand::Next},
        {"down", Qt::Key_Down, "", SlideCommand::Next},
        {"backspace", Qt::Key_Backspace, "\b", SlideCommand::Previous},
        {"page up", Qt::Key_PageUp, "", SlideCommand::Previous},
        {"left", Qt::Key_Left, "", SlideCommand::Previous},
        {"up", Qt::Key_Up, "", SlideCommand::Previous},
        {"home", Qt::Key_Home, "", SlideCommand::First},
        {"end", Qt::Key_End, "", SlideCommand::Last},
        {"return", Qt::Key_Return, "\r", SlideCommand::Enter},
        {"keypad enter", Qt::Key_Enter, "\r", SlideCommand::Enter},
        {"digit", Qt::Key_7, "7", SlideCommand::Digit},
        {"escape", Qt::Key_Escape, "", SlideCommand::Escape},
        {"b", Qt::Key_B, "b", SlideCommand::Black},
        {"B", Qt::Key_B, "B", SlideCommand::Black},
        {"full stop", Qt::Key_Period, ".", SlideCommand::Black},
        {"w", Qt::Key_W, "w", SlideCommand::White},
        {"comma", Qt::Key_Comma, ",", SlideCommand::White},
        {"tab", Qt::Key_Tab, "\t", SlideCommand::Overview},
        {"L", Qt::Key_L, "L", SlideCommand::Pointer},
        {"d", Qt::Key_D, "d", SlideCommand::Pen},
        {"E", Qt::Key_E, "E", SlideCommand::ClearPen},
        {"c", Qt::Key_C, "c", SlideCommand::PenColour},
        {"t", Qt::Key_T, "t", SlideCommand::PenWidth},
        {"Ctrl+Z", Qt::Key_Z, "\x1a", SlideCommand::UndoPen},
        {"z alone zooms rather than take back", Qt::Key_Z, "z", SlideCommand::Zoom},
        {"Z zooms", Qt::Key_Z, "Z", SlideCommand::Zoom},
        {"+ zooms in", Qt::Key_Plus, "+", SlideCommand::ZoomIn},
        {"= under + zooms in", Qt::Key_Equal, "=", SlideCommand::ZoomIn},
        {"- zooms out", Qt::Key_Minus, "-", SlideCommand::ZoomOut},
        {"j", Qt::Key_J, "j", SlideCommand::JumpBack},
        {"n", Qt::Key_N, "n", SlideCommand::BlankPage},
        {"q", Qt::Key_Q, "q", SlideCommand::Remote},
        {"lower-case p prints", Qt::Key_P, "p", SlideCommand::Print},
        {"upper-case P does nothing", Qt::Key_P, "P", SlideCommand::None},
        {"other letters do nothing", Qt::Key_A, "a", SlideCommand::None},
    };
    // Each row's first field is also its QTest row name.
    for (const auto &row : rows)
        QTest::newRow(row.row) << row.key << QString::fromLatin1(row.text) << row.command;
}

void TestSlideKeys::keyMap()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(SlideCommand, command);
    // A pure mapping, checked without any window.
    QCOMPARE(SlideKeyMap::command(key, text), command);
}

void TestSlideKeys::keysInEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("slide");
    // slide is the index CurrentSlide must reach from the second slide, index 1.
    const struct
    {
        const char *name;
        int key;
        int slide;
    } keys[] = {{"page down", Qt::Key_PageDown, 2}, {"right", Qt::Key_Right, 2}, {"down", Qt::Key_Down, 2},
                {"enter", Qt::Key_Return, 2},       {"page up", Qt::Key_PageUp, 0}, {"left", Qt::Key_Left, 0},
                {"up", Qt::Key_Up, 0},              {"home", Qt::Key_Home, 0},      {"end", Qt::Key_End, 3}};
    // Every key of the table in each of the four windows, 36 rows in all.
    for (const char *window : {"picture", "text slide", "toolbar", "presenter"}) {
        for (const auto &key : keys)
            QTest::addRow("%s, %s", window, key.name) << QString::fromLatin1(window) << key.key << key.slide;
    }
}

// Four slides, the second on screen: a picture, or a text slide whose
// label lies over the picture window.
void TestSlideKeys::keysInEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, slide);
    PresentationFixture show;
    // Only a presenter screen is given, the primary one, so the presenter view exists for that
    // row.
    if (window == "presenter")
        show.starter.setDisplay(false, nullptr, QGuiApplication::primaryScreen());
    // A text slide with no background picture; its label is what takes the keys in the text slide
    // rows.
    show.writeFile(show.state.ShowDir + "title.txt", "Background Picture:none\r\nCaption Lungs\r\n");
    const QString second = window == "text slide" ? QString("title.txt") : show.addPicture("b.png", Qt::green);
    show.start({show.addPicture("a.png", Qt::red), second, show.addPicture("c.png", Qt::blue),
                show.addPicture("d.png", Qt::yellow)});
    // Steps to the second slide, so forward keys reach index 2, backward ones 0, Home 0 and End 3.
    show.presentation->next();
    PictureWindow &pictures = show.presentation->pictureWindow();
    QWidget *receiver = &pictures;
    if (window == "text slide")
        receiver = pictures.findChild<QWidget *>(PictureWindowNames::TextSlideLabel);
    else if (window == "toolbar")
        receiver = show.toolbar;
    else if (window == "presenter")
        receiver = show.starter.presenter();
    // The slide change put the toolbar away; a left click brings it back.
    show.toolbar->show();
    QVERIFY(receiver && receiver->isVisible());
    // Return, with no number typed, moves on like the other forward keys.
    QTest::keyClick(receiver, Qt::Key(key));
    QCOMPARE(show.state.CurrentSlide, slide);
    // No key here raises a question or any other dialog.
    QVERIFY(show.dialogs.shown.isEmpty());
}

void TestSlideKeys::keysLeaveTheMovie_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("slide");
    // The same moves as in the other windows, now made from the movie as the second slide.
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 2;
    QTest::newRow("right") << int(Qt::Key_Right) << 2;
    QTest::newRow("enter") << int(Qt::Key_Return) << 2;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0;
    QTest::newRow("left") << int(Qt::Key_Left) << 0;
    QTest::newRow("home") << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 3;
}

void TestSlideKeys::keysLeaveTheMovie()
{
    QFETCH(int, key);
    QFETCH(int, slide);
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), "clip.avi", show.addPicture("c.png", Qt::blue),
                show.addPicture("d.png", Qt::yellow)});
    show.presentation->next();
    MovieWindow &movie = show.presentation->movieWindow();
    QVERIFY(movie.isVisible());
    QTest::keyClick(&movie, Qt::Key(key));
    QCOMPARE(show.state.CurrentSlide, slide);
    // Leaving the movie hides its window and brings back the picture window.
    QVERIFY(!movie.isVisible());
    QVERIFY(show.presentation->pictureWindow().isVisible());
}

void TestSlideKeys::typedNumberJumps_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("slide");
    QTest::addColumn<int>("questions");
    using K = QList<int>;
    // Slide 3 counted from 1 is index 2; the keypad Enter works as Return does.
    QTest::newRow("3 Enter") << K{Qt::Key_3, Qt::Key_Return} << 2 << 0;
    QTest::newRow("4 on the keypad") << K{Qt::Key_4, Qt::Key_Enter} << 3 << 0;
    // 12 is past the four slides, so the jump is refused and index 1 stays.
    QTest::newRow("past the end: refused") << K{Qt::Key_1, Qt::Key_2, Qt::Key_Return} << 1 << 0;
    // 0 goes to the first slide, as 1 does.
    QTest::newRow("0 is the first, as in the selector") << K{Qt::Key_0, Qt::Key_Return} << 0 << 0;
    QTest::newRow("Enter alone moves on") << K{Qt::Key_Return} << 2 << 0;
    // Escape with a number typed only forgets it, so the later Return just moves on.
    QTest::newRow("Escape forgets the number") << K{Qt::Key_4, Qt::Key_Escape, Qt::Key_Return} << 2 << 0;
    // Left forgets the 4 and steps back to 0, then Return moves on to 1.
    QTest::newRow("another key forgets it") << K{Qt::Key_4, Qt::Key_Left, Qt::Key_Return} << 1 << 0;
    // With no number typed, Escape asks to leave; no answer is queued, so the presentation stays.
    QTest::newRow("Escape alone asks to leave") << K{Qt::Key_Escape} << 1 << 1;
}

void TestSlideKeys::typedNumberJumps()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, slide);
    QFETCH(int, questions);
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                show.addPicture("c.png", Qt::blue), show.addPicture("d.png", Qt::yellow)});
    show.presentation->next();
    for (int key : std::as_const(keys))
        QTest::keyClick(&show.presentation->pictureWindow(), Qt::Key(key));
    QCOMPARE(show.state.CurrentSlide, slide);
    QCOMPARE(show.state.StartAtPending, 0);
    QCOMPARE(show.dialogs.shown.size(), questions);
    if (questions > 0) {
        QCOMPARE(show.dialogs.shown.first().text, "Do you want to Exit ?");
        // The QPointer still holds the presentation after the question.
        QVERIFY(show.presentation);
    }
}

void TestSlideKeys::typedNumberShowsInTheCorner()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
    PictureWindow &window = show.presentation->pictureWindow();
    // Two digits on a two-slide show: the number shows as typed, since it is checked against the
    // show only on Enter.
    QTest::keyClick(&window, Qt::Key_1);
    QTest::keyClick(&window, Qt::Key_2);
    auto *badge = qobject_cast<QLabel *>(visibleTopLevel("TypedNumber"));
    QVERIFY(badge && badge->isVisible());
    QCOMPARE(badge->text(), "12");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The badge reaches into the right and the bottom quarters of the screen, that is, the
    // lower-right corner.
    QVERIFY(badge->geometry().right() > screen.width() * 3 / 4);
    QVERIFY(badge->geometry().bottom() > screen.height() * 3 / 4);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!badge->isVisible());
    // Escape clears the number as well as hiding the badge.
    QCOMPARE(show.presentation->typedNumber(), QString());
}

void TestSlideKeys::typedNumberGoesWhenTheSlidesMoveOtherwise_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("slide");
    QTest::newRow("the toolbar's next") << ToolbarNames::NextButton << 2;
    QTest::newRow("the toolbar's previous") << ToolbarNames::PreviousButton << 0;
    // "right click" is no toolbar name; the test body picks it out.
    QTest::newRow("a right click on the slide") << "right click" << 2;
}

// A number typed and then left for another way of moving on is not taken
// by a later Enter (a clicker's "next") as a jump: Enter moves on.
void TestSlideKeys::typedNumberGoesWhenTheSlidesMoveOtherwise()
{
    QFETCH(QString, move);
    QFETCH(int, slide);
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                show.addPicture("c.png", Qt::blue), show.addPicture("d.png", Qt::yellow)});
    show.presentation->next();
    PictureWindow &window = show.presentation->pictureWindow();
    QTest::keyClick(&window, Qt::Key_4);
    // typedNumber holds the digits as text.
    QCOMPARE(show.presentation->typedNumber(), "4");
    if (move == "right click")
        QTest::mouseClick(&window.view(), Qt::RightButton);
    else
        show.toolbar->findChild<BevelButton *>(move)->click();
    QCOMPARE(show.state.CurrentSlide, slide);
    QCOMPARE(show.presentation->typedNumber(), QString());
    QVERIFY(!visibleTopLevel("TypedNumber"));
    QTest::keyClick(&window, Qt::Key_Return);
    // With the number forgotten, Return steps on by one.
    QCOMPARE(show.state.CurrentSlide, slide + 1);
}

// A show holds up to 32 767 slides: five digits reach every one of them.
void TestSlideKeys::typedNumberReachesTheLastOfALargeShow()
{
    PresentationFixture show;
    QStringList names;
    for (int i = 1; i <= 12345; ++i)
        names << QString("slide%1.png").arg(i);
    show.addPicture(names.first(), Qt::red);
    // Only the first and last slides are real files; the other names need not exist for numbering.
    show.addPicture(names.last(), Qt::blue);
    show.start(names);
    PictureWindow &window = show.presentation->pictureWindow();
    // A sixth digit is typed but not taken: the number stops at five digits, 12345.
    for (Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6})
        QTest::keyClick(&window, digit);
    QCOMPARE(show.presentation->typedNumber(), "12345");
    QTest::keyClick(&window, Qt::Key_Return);
    // Slide 12345 counted from 1 is index 12344.
    QCOMPARE(show.state.CurrentSlide, 12344);
}

void TestSlideKeys::slideOnScreenAskedForStaysAsItIs_data()
{
    QTest::addColumn<int>("onScreen");
    QTest::addColumn<QList<int>>("keys");
    using K = QList<int>;
    QTest::newRow("Home on the first slide") << 0 << K{Qt::Key_Home};
    QTest::newRow("End on the last slide") << 3 << K{Qt::Key_End};
    // Index 4 is the movie, so End is pressed in the movie window.
    QTest::newRow("End on the last slide, a movie") << 4 << K{Qt::Key_End};
    // 2 counted from 1 is index 1, the slide already on screen.
    QTest::newRow("its own number typed") << 1 << K{Qt::Key_2, Qt::Key_Return};
}

// Shown again, the slide would replay its transition or its movie, and the
// lecture record would count a jump.
void TestSlideKeys::slideOnScreenAskedForStaysAsItIs()
{
    QFETCH(int, onScreen);
    QFETCH(QList<int>, keys);
    PresentationFixture show;
    QStringList names{show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                      show.addPicture("c.png", Qt::blue), show.addPicture("d.png", Qt::yellow)};
    // The movie row has a fifth slide, the movie, last.
    if (onScreen == 4)
        names << "clip.avi";
    show.start(names);
    if (onScreen > 0)
        show.presentation->goTo(onScreen + 1);
    QCOMPARE(show.state.CurrentSlide, onScreen);
    // The spies are made after reaching the slide, so they count only what the keys cause.
    QSignalSpy changes(show.presentation.data(), &Presentation::slideChangeBegun);
    QSignalSpy shown(show.presentation.data(), &Presentation::slideShown);
    QWidget *receiver = &show.presentation->pictureWindow();
    // The movie window takes the keys while a movie is on.
    if (show.presentation->movieWindow().isVisible())
        receiver = &show.presentation->movieWindow();
    for (int key : std::as_const(keys))
        QTest::keyClick(receiver, Qt::Key(key));
    QCOMPARE(show.state.CurrentSlide, onScreen);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(shown.size(), 0);
    QCOMPARE(show.state.StartAtPending, 0);
}

// Everything goes on beneath the cover: the lecture timing ticks, and the
// slides still move.
void TestSlideKeys::coverTurnsBlackOrWhiteAndBackWhileTimingRuns()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
    PictureWindow &window = show.presentation->pictureWindow();
    const std::optional<QColor> none;
    // B turns black on and off, and a full stop gives black too; W from black turns white at once,
    // a comma takes white away, and W brings it back.
    const struct
    {
        int key;
        std::optional<QColor> cover;
    } steps[] = {{Qt::Key_B, QColor(Qt::black)}, {Qt::Key_B, none},
                 {Qt::Key_Period, QColor(Qt::black)}, {Qt::Key_W, QColor(Qt::white)},
                 {Qt::Key_Comma, none}, {Qt::Key_W, QColor(Qt::white)}};
    for (const auto &step : steps) {
        QTest::keyClick(&window, Qt::Key(step.key));
        // coverColour is empty when no cover shows.
        QCOMPARE(show.presentation->coverColour(), step.cover);
    }
    QWidget *cover = visibleTopLevel("ScreenCover");
    QVERIFY(cover && cover->isVisible());
    // The cover fills the whole slide screen, the primary one here.
    QCOMPARE(cover->geometry(), QGuiApplication::primaryScreen()->geometry());

    QSignalSpy ticks(show.presentation.data(), &Presentation::ticked);
    // A tick within three seconds shows that the lecture timing keeps running under the cover.
    QVERIFY(ticks.wait(3000));
    QTest::keyClick(&window, Qt::Key_PageDown);
    QCOMPARE(show.state.CurrentSlide, 1);
    // The cover outlasts the slide change.
    QCOMPARE(show.presentation->coverColour(), QColor(Qt::white));

    // Leaving takes the cover away with the slides.
    show.dialogs.questionAnswers.enqueue(true);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!cover->isVisible());
}

void TestSlideKeys::overviewChoosesJumpsAndReturns()
{
    PresentationFixture show;
    QStringList names;
    for (int i = 0; i < 6; ++i)
        names << show.addPicture(QString("s%1.png").arg(i), QColor::fromHsv(i * 50, 200, 200));
    show.start(names);
    PictureWindow &window = show.presentation->pictureWindow();

    QTest::keyClick(&window, Qt::Key_Tab);
    QPointer<SlideOverview> overview = show.presentation->overview();
    QVERIFY(overview && overview->isVisible());
    // Opened from the picture window, the overview fills the slide screen.
    QCOMPARE(overview->geometry(), QGuiApplication::primaryScreen()->geometry());
    // The selection starts at the slide on screen.
    QCOMPARE(overview->selected(), 0);
    QTest::keyClick(overview, Qt::Key_Right);
    QTest::keyClick(overview, Qt::Key_Right);
    QCOMPARE(overview->selected(), 2);
    QTest::keyClick(overview, Qt::Key_Return);
    QCOMPARE(show.state.CurrentSlide, 2);
    QVERIFY(!show.presentation->overview());
    // QTRY, because the overview widget may be gone only after events are processed, which the
    // QPointer shows by turning null.
    QTRY_VERIFY(!overview);

    // Escape and Tab return to the slide as it was.
    for (Qt::Key back : {Qt::Key_Escape, Qt::Key_Tab}) {
        QTest::keyClick(&window, Qt::Key_Tab);
        overview = show.presentation->overview();
        // Reopened, the overview selects the current slide again, index 2.
        QCOMPARE(overview->selected(), 2);
        QTest::keyClick(overview, Qt::Key_Left);
        // Left moves the selection, but both keys leave without jumping.
        QTest::keyClick(overview, back);
        QVERIFY(!show.presentation->overview());
        QCOMPARE(show.state.CurrentSlide, 2);
    }

    // A click chooses and jumps.
    QTest::keyClick(&window, Qt::Key_Tab);
    overview = show.presentation->overview();
    // cellRect gives a slide's cell by index, in overview coordinates.
    QTest::mouseClick(overview, Qt::LeftButton, {}, overview->cellRect(5).center());
    QCOMPARE(show.state.CurrentSlide, 5);
    QVERIFY(!show.presentation->overview());
}

// A show of a thousand slides: the overview opens with the thumbnails in
// sight asked for, and none of those out of sight.
void TestSlideKeys::overviewAsksOnlyForTheThumbnailsInSight()
{
    PresentationFixture show;
    QStringList names;
    for (int i = 0; i < 1000; ++i)
        names << QString("slide%1.png").arg(i, 4, 10, QLatin1Char('0'));
    show.addPicture(names.first(), Qt::red, QSize(1600, 1200));
    show.start(names);
    show.presentation->toggleOverview();
    SlideOverview *overview = show.presentation->overview();
    QVERIFY(overview);
    DecodeService &decoder = show.presentation->decoder();
    // Thumbnails are looked up at the overview's own thumbnail size.
    const QSize bounds = SlideOverview::thumbnailSize();
    QTRY_COMPARE(decoder.state({show.state.ShowDir + names.first(), bounds}), DecodeService::State::Cached);
    // Never asked for: the last slide and one in the middle are out of sight when the overview
    // opens.
    QCOMPARE(decoder.state({show.state.ShowDir + names.last(), bounds}), DecodeService::State::Absent);
    QCOMPARE(decoder.state({show.state.ShowDir + names.at(500), bounds}), DecodeService::State::Absent);

    QTest::keyClick(overview, Qt::Key_End);
    QCOMPARE(overview->selected(), 999);
    // End scrolls the selected cell fully into the overview.
    QVERIFY(overview->rect().contains(overview->cellRect(999)));
    // Only the first file exists, so the last cannot be cached; any state but Absent shows it has
    // now been asked for.
    QVERIFY(decoder.state({show.state.ShowDir + names.last(), bounds}) != DecodeService::State::Absent);
}

namespace {

// Steps of a lecture that are not keys: the slide selector's jump to slide 6
// taken by the next Space, and the overview's jump to slide 3.
constexpr int SelectorTo6 = -1;
// Negative, so they cannot be taken for a Qt::Key value in the step lists.
constexpr int OverviewTo3 = -2;

} // namespace

void TestSlideKeys::jumpBackRetracesTheJumps_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QList<int>>("slidesAfterEachJ");
    using K = QList<int>;
    // From index 1, 5 Return lands on 4 and J goes back to 1.
    QTest::newRow("typed number") << K{Qt::Key_5, Qt::Key_Return, Qt::Key_J} << K{1};
    QTest::newRow("two jumps, back twice, then nothing left")
        << K{Qt::Key_5, Qt::Key_Return, Qt::Key_3, Qt::Key_Return, Qt::Key_J, Qt::Key_J, Qt::Key_J} << K{4, 1, 1};
    // Space steps from 4 to 5, but J returns to where the jump began, 1.
    QTest::newRow("stepping on after the jump") << K{Qt::Key_5, Qt::Key_Return, Qt::Key_Space, Qt::Key_J} << K{1};
    // End to 5 and Home to 0 count as jumps: J retraces them to 5, then to 1.
    QTest::newRow("Home and End") << K{Qt::Key_End, Qt::Key_Home, Qt::Key_J, Qt::Key_J} << K{5, 1};
    // The Space lands on 5, and J goes back to 1.
    QTest::newRow("slide selector") << K{SelectorTo6, Qt::Key_J} << K{1};
    QTest::newRow("overview") << K{OverviewTo3, Qt::Key_J} << K{1};
    // Space and Backspace leave 1 and come back; J has no jump to retrace and stays on 1.
    QTest::newRow("next and back are no jumps") << K{Qt::Key_Space, Qt::Key_Backspace, Qt::Key_J} << K{1};
    // 5 Return goes to 4, then 2 Return goes to 1, the first jump's start; J goes back to 4.
    QTest::newRow("back to where the jump began is passed over")
        << K{Qt::Key_5, Qt::Key_Return, Qt::Key_2, Qt::Key_Return, Qt::Key_J} << K{4};
}

// Six slides, the second on screen. Going back is not itself a jump to go
// back from: J again goes further back, not to and fro.
void TestSlideKeys::jumpBackRetracesTheJumps()
{
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, slidesAfterEachJ);
    PresentationFixture show;
    QStringList slides;
    for (const QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta})
        slides << show.addPicture(colour.name().mid(1) + ".png", colour);
    show.start(slides);
    // The second slide, index 1, is on screen before any step.
    show.presentation->next();
    PictureWindow &window = show.presentation->pictureWindow();
    QList<int> seen;
    for (int step : std::as_const(steps)) {
        if (step == SelectorTo6) {
            show.presentation->jump(6);
            QTest::keyClick(&window, Qt::Key_Space);
        } else if (step == OverviewTo3) {
            show.presentation->toggleOverview();
            QVERIFY(show.presentation->overview());
            // Emitted by hand in place of a choice made in the overview.
            emit show.presentation->overview()->jumpRequested(3);
        } else {
            QTest::keyClick(&window, Qt::Key(step));
        }
        if (step == Qt::Key_J)
            seen << show.state.CurrentSlide;
    }
    QCOMPARE(seen, slidesAfterEachJ);
    // No step opens a dialog.
    QVERIFY(show.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestSlideKeys)
#include "tst_slidekeys.moc"
