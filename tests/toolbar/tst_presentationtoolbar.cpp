/*
 * Qt Test suite that drives the presentation toolbar through a PresentationFixture: each test
 * writes pictures into the show folder, starts the show, then clicks toolbar buttons or sends
 * mouse and key events. It then checks the shared show state, the dialogs recorded by the scripted
 * dialog service, the programs recorded by the launcher, the toolbar's sound player and the
 * visible top-level windows. Dialog answers are queued before the click that raises the dialog,
 * and a question with no queued answer is treated as No, as leaveAsksAndClosesOnYes shows. Results
 * that appear only after the event loop has run, such as the toolbar pointer going null, are
 * polled with the QTRY_ macros.
 */
#include "presentation/presentationfixture.h"

#include "mediaviews/soundplayer.h"
#include "pictures/imageview.h"
#include "platform/programfolder.h"
#include "presentationstart/presentationstarter.h"
#include "slidewindows/creditswindow.h"
#include "slidewindows/picturewindow.h"
#include "slidewindows/staffphotoviewernames.h"
#include "support/silentwave.h"
#include "support/testfiles.h"
#include "toolbar/toolbarnames.h"
#include "widgets/bevelbutton.h"
#include "widgets/progressbar.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Finds a toolbar button by its object name, or returns null; startsWithPartsAndBudget checks that
// every name used here resolves, so the other tests call through the result without a check.
BevelButton *button(PresentationToolbar *toolbar, const char *name)
{
    return toolbar->findChild<BevelButton *>(QString::fromLatin1(name));
}

// Returns the first visible top-level widget with this object name, or null. Hidden windows are
// skipped, so a viewer that has been hidden counts as gone just as one that has been destroyed.
QWidget *topLevel(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

// Sends the event straight to the widget, with the global position mapped from the local point.
// The press, each move and the release can then carry their own button and held-buttons state, as
// the drag in stripDragMovesOnceOnRelease needs.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Qt Test runs these slots in the order they are declared. Each _data slot feeds rows to the test
// of the same name, and init and cleanup run around every test function and every data row.
class TestPresentationToolbar : public QObject
{
    Q_OBJECT

private slots:
    // Every test reads the same time of day from a fixed source, so anything that depends on the
    // clock gives repeatable results.
    void init() { TimeOfDay::setSource([] { return 36000.0f; }); }
    // Clears the fixed source after each test.
    void cleanup() { TimeOfDay::setSource({}); }

    void startsWithPartsAndBudget();
    void buttonsCarryDistinctPictures();
    void slideSelector_data();
    void slideSelector();
    void sorterAnswerHandsOverToEditor();
    void nothingOfTheSelectorFollowsTheSorter_data();
    void nothingOfTheSelectorFollowsTheSorter();
    void leaveAsksAndClosesOnYes();
    void windowSystemCloseOfThePictureLeavesAsTheToolbarDoes();
    void jumpLeftUnusedGoesWithTheLecture();
    void staffPhotosCycle();
    void staffViewerWithoutPhotosOpensBlack();
    void paintExportWithoutPictureTells_data();
    void paintExportWithoutPictureTells();
    void paintExportCopiesSlideAndStartsPaint();
    void attachmentsFollowLastPictureSlide();
    void attachmentPlaysUntilFocusMovesOnTheToolbar_data();
    void attachmentPlaysUntilFocusMovesOnTheToolbar();
    void showFilesListedInAnotherCaseAreFound();
    void applauseFromHomeElseProgramFolder_data();
    void applauseFromHomeElseProgramFolder();
    void rightClickOutsideStripHidesAndMovesOn();
    void stripDragMovesOnceOnRelease();
    void spaceOnFocusedButtonMovesOn();
    void slideKeysReachTheSlidesWhenTheToolbarIsActive();
    void aidButtonsAskForTheirWindows();
    void leavingLeadsThroughCreditsToMainWindow();
};

// Ten slides with the first one shown leave SlidesLeft at 10 - 1 = 9;
// jumpLeftUnusedGoesWithTheLecture sees 5 - 1 = 4 the same way.
void TestPresentationToolbar::startsWithPartsAndBudget()
{
    PresentationFixture show;
    QStringList names;
    for (int index = 0; index < 10; ++index)
        names << show.addPicture(QStringLiteral("s%1.png").arg(index), Qt::darkCyan);
    show.start(names);
    PresentationToolbar *toolbar = show.toolbar;
    QCOMPARE(toolbar->objectName(), ToolbarNames::Window);
    {
        using namespace ToolbarNames;
        // Fifteen names, the same count that buttonsCarryDistinctPictures expects. Each name is
        // also the failure message, so a failure names the missing button.
        for (const char *name : {NextButton, PreviousButton, LeaveButton, StaffPhotoButton, PaintButton,
                                 SlideSelectorButton, BreathSoundsButton, ClockButton, ApplauseButton,
                                 MinimiseButton, RestoreButton, Audio1Button, Audio3Button, Audio2Button,
                                 Audio4Button})
            QVERIFY2(button(toolbar, name), name);
    }
    QVERIFY(toolbar->windowFlags() & Qt::WindowStaysOnTopHint);
    // 41 is the toolbar's usual height; paintExportCopiesSlideAndStartsPaint sees it grow to 69
    // while the file name is shown and return to 41 on the next slide.
    QCOMPARE(toolbar->height(), 41);
    QCOMPARE(toolbar->findChild<QLabel *>(ToolbarNames::BudgetLabel)->text(), "400");
    QCOMPARE(toolbar->findChild<ProgressBar *>(ToolbarNames::BudgetBar)->maximum(), 400);
    QCOMPARE(show.state.SlidesLeft, 9);
}

// Captions do not fit on buttons this small: each shows its own picture,
// unscaled, and names itself in its tooltip.
void TestPresentationToolbar::buttonsCarryDistinctPictures()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red)});
    const QList<BevelButton *> buttons = show.toolbar->findChildren<BevelButton *>();
    // Any extra BevelButton child would also fail this count.
    QCOMPARE(buttons.size(), 15);
    QList<QImage> seen;
    for (const BevelButton *each : buttons) {
        const QByteArray name = each->objectName().toLatin1();
        const QImage picture = each->picture();
        QVERIFY2(!picture.isNull(), name);
        // A fully transparent image of the same size and format; a picture that is equal to it
        // carries nothing to see.
        QImage blank(picture.size(), picture.format());
        blank.fill(Qt::transparent);
        QVERIFY2(picture != blank, name);
        // The picture must fit inside the room the button gives it, so none is drawn larger than
        // its space.
        QVERIFY2(QRect(QPoint(), each->pictureRoom()).contains(picture.rect()), name);
        QVERIFY2(each->caption().isEmpty(), name);
        QVERIFY2(!each->toolTip().isEmpty(), name);
        // Each picture is compared with every earlier one, so any two buttons sharing a picture
        // fail.
        for (const QImage &other : std::as_const(seen))
            QVERIFY2(picture != other, name);
        seen << picture;
    }
}

// The show has 12 slides, so 12 is the highest accepted number. Halves round to the even
// neighbour, a number that opens the answer is taken, and empty, cancelled or "?" answers still
// record a pending start at slide 0.
void TestPresentationToolbar::slideSelector_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<bool>("jumps");
    QTest::addColumn<int>("target");
    QTest::newRow("5") << std::optional<QString>("5") << true << 5;
    QTest::newRow("12 is accepted") << std::optional<QString>("12") << true << 12;
    QTest::newRow("13 is refused") << std::optional<QString>("13") << false << 0;
    QTest::newRow("-1 is refused") << std::optional<QString>("-1") << false << 0;
    QTest::newRow("2.5 to the even 2") << std::optional<QString>("2.5") << true << 2;
    QTest::newRow("3.5 to the even 4") << std::optional<QString>("3.5") << true << 4;
    QTest::newRow("leading number") << std::optional<QString>(" 7 please") << true << 7;
    QTest::newRow("empty") << std::optional<QString>("") << true << 0;
    QTest::newRow("cancel") << std::optional<QString>() << true << 0;
    QTest::newRow("? without an editor") << std::optional<QString>("?") << true << 0;
}

void TestPresentationToolbar::slideSelector()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(bool, jumps);
    QFETCH(int, target);
    PresentationFixture show;
    QStringList names;
    for (int index = 0; index < 12; ++index)
        names << show.addPicture(QStringLiteral("s%1.png").arg(index), Qt::darkCyan);
    show.start(names);
    // The answer must be queued before the click, because the dialog takes it while the click is
    // handled.
    show.dialogs.inputAnswers.enqueue(answer);
    button(show.toolbar, ToolbarNames::SlideSelectorButton)->click();
    const ScriptedDialogService::Shown &asked = show.dialogs.shown.last();
    QCOMPARE(asked.text, "Goto Slide #1 to 12 (? for Sorter): ");
    QCOMPARE(asked.title, "Slide Selector");
    QCOMPARE(asked.defaultText, "?");
    // The click only records the jump; CurrentSlide stays 0 until the presentation next moves.
    QCOMPARE(show.state.StartAtPending, jumps ? 1 : 0);
    QCOMPARE(show.state.StartAtSlide, target);
    QCOMPARE(show.state.CurrentSlide, 0);
    // The toolbar survives the selector in every row, "?" with no editor included.
    QVERIFY(show.toolbar);
    show.presentation->next();
    // A pending slide number counts from 1, so target 5 lands on index 4 and target 0 is held at
    // index 0 by qMax. Without a jump, next simply goes from 0 to 1.
    QCOMPARE(show.state.CurrentSlide, jumps ? qMax(target - 1, 0) : 1);
}

// With a sorter available, "?" emits sorterRequested once, hides the backdrop and the picture
// window, and leaves a pending start at slide 0.
void TestPresentationToolbar::sorterAnswerHandsOverToEditor()
{
    PresentationFixture show;
    show.starter.setSorterAvailable(true);
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
    QSignalSpy sorter(&show.starter, &PresentationStarter::sorterRequested);
    QPointer<PictureWindow> picture = &show.presentation->pictureWindow();
    show.dialogs.inputAnswers.enqueue(QStringLiteral("?"));
    button(show.toolbar, ToolbarNames::SlideSelectorButton)->click();
    QCOMPARE(sorter.size(), 1);
    QVERIFY(!show.backdrop.isVisible());
    QVERIFY(!picture->isVisible());
    // The toolbar goes away only after the event loop has run, so this check polls.
    QTRY_VERIFY(!show.toolbar);
    QCOMPARE(show.state.StartAtPending, 1);
    QCOMPARE(show.state.StartAtSlide, 0);
}

// The first row expects the listener's own values (pending 0, slide 1) to survive. The second row
// expects the selector's usual "?" result (pending 1, slide 0), because the listener is never
// called.
void TestPresentationToolbar::nothingOfTheSelectorFollowsTheSorter_data()
{
    QTest::addColumn<bool>("sorterAvailable");
    QTest::addColumn<int>("pending");
    QTest::addColumn<int>("slide");
    QTest::newRow("sorter available: its own request stays") << true << 0 << 1;
    QTest::newRow("no sorter: a listener alone does not take over") << false << 1 << 0;
}

// The sorter taking over may set the start request itself (enlarging a
// picture cancels it); nothing of the selector may overwrite that after the
// hand-over. Listening to the request does not make a sorter available.
void TestPresentationToolbar::nothingOfTheSelectorFollowsTheSorter()
{
    QFETCH(bool, sorterAvailable);
    QFETCH(int, pending);
    QFETCH(int, slide);
    PresentationFixture show;
    show.starter.setSorterAvailable(sorterAvailable);
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
    int handOvers = 0;
    // The listener stands in for the sorter taking over and setting its own start request. Because
    // it runs inside the click, any write by the selector after the signal would show in the
    // checks below.
    QObject::connect(&show.starter, &PresentationStarter::sorterRequested, &show.starter, [&show, &handOvers] {
        ++handOvers;
        show.state.StartAtPending = 0;
        show.state.StartAtSlide = 1;
    });
    show.dialogs.inputAnswers.enqueue(QStringLiteral("?"));
    button(show.toolbar, ToolbarNames::SlideSelectorButton)->click();
    QCOMPARE(handOvers, sorterAvailable ? 1 : 0);
    QCOMPARE(show.state.StartAtPending, pending);
    QCOMPARE(show.state.StartAtSlide, slide);
    // With a sorter the whole presentation and the toolbar go away; without one the picture window
    // stays up.
    if (sorterAvailable)
        QTRY_VERIFY(!show.presentation && !show.toolbar);
    else
        QVERIFY(show.presentation->pictureWindow().isVisible());
}

// The first click has no queued answer, so the question is treated as No. The test checks the
// text, the Critical icon and that No is the default, and that nothing is left.
void TestPresentationToolbar::leaveAsksAndClosesOnYes()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red)});
    QSignalSpy left(show.presentation.data(), &Presentation::left);
    button(show.toolbar, ToolbarNames::LeaveButton)->click();
    const ScriptedDialogService::Shown &asked = show.dialogs.shown.last();
    QCOMPARE(asked.text, "Do you want to Exit ?");
    QCOMPARE(asked.title, "Exit");
    QCOMPARE(asked.icon, DialogService::Icon::Critical);
    QVERIFY(!asked.yesIsDefault);
    QCOMPARE(left.size(), 0);
    QVERIFY(show.presentation->pictureWindow().isVisible());

    // With Yes queued, the same button emits left once, hides the picture window and removes the
    // toolbar.
    show.dialogs.questionAnswers.enqueue(true);
    button(show.toolbar, ToolbarNames::LeaveButton)->click();
    QCOMPARE(left.size(), 1);
    QVERIFY(!show.presentation->pictureWindow().isVisible());
    QTRY_VERIFY(!show.toolbar);
}

void TestPresentationToolbar::windowSystemCloseOfThePictureLeavesAsTheToolbarDoes()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red)});
    QSignalSpy left(show.presentation.data(), &Presentation::left);
    PictureWindow &picture = show.presentation->pictureWindow();
    // QWidget::close returns false when the close is refused: the exit question is asked and
    // refused, and the window stays.
    QVERIFY(!picture.close());
    QCOMPARE(show.dialogs.shown.last().text, "Do you want to Exit ?");
    QCOMPARE(left.size(), 0);
    QVERIFY(picture.isVisible());

    show.dialogs.questionAnswers.enqueue(true);
    picture.close();
    QCOMPARE(left.size(), 1);
    QVERIFY(!picture.isVisible());
    QTRY_VERIFY(!show.toolbar);
    // Leaving through the window system ends at the credits window, as leaving from the toolbar
    // does.
    QVERIFY(show.starter.credits() && show.starter.credits()->isVisible());
}

// A jump asked for and not taken before the lecturer leaves does not decide
// where the next presentation, here of a shorter show, begins.
void TestPresentationToolbar::jumpLeftUnusedGoesWithTheLecture()
{
    PresentationFixture show;
    QStringList names;
    for (int index = 0; index < 12; ++index)
        names << show.addPicture(QStringLiteral("s%1.png").arg(index), Qt::darkCyan);
    show.start(names);
    // Jump to slide 10 of 12; it stays pending because the presentation never moves on before
    // leaving.
    show.dialogs.inputAnswers.enqueue(QStringLiteral("10"));
    button(show.toolbar, ToolbarNames::SlideSelectorButton)->click();
    QCOMPARE(show.state.StartAtPending, 1);
    show.dialogs.questionAnswers.enqueue(true);
    button(show.toolbar, ToolbarNames::LeaveButton)->click();
    QTRY_VERIFY(!show.toolbar);

    // Restarting with the first five slides only: slide 10 would lie beyond this show, and the
    // check expects the pending jump cleared and the show opening on s0.png.
    show.start(names.mid(0, 5));
    QCOMPARE(show.state.StartAtPending, 0);
    QCOMPARE(show.state.CurrentSlide, 0);
    QCOMPARE(show.state.SlidesLeft, 4);
    QCOMPARE(show.presentation->pictureWindow().view().fileName(), show.state.ShowDir + "s0.png");
}

void TestPresentationToolbar::staffPhotosCycle()
{
    PresentationFixture show;
    // Three 900 by 700 photos in Staff1, each of a different colour, so the viewer's picture can
    // be told apart by its centre pixel.
    QDir(show.state.ShowDir).mkdir("Staff1");
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    for (int index = 0; index < colours.size(); ++index)
        show.addPicture(QStringLiteral("Staff1/p%1.jpg").arg(index), colours.at(index), QSize(900, 700));
    show.start({show.addPicture("a.png", Qt::white)});
    QCOMPARE(show.presentation->staffPhotos().names().size(), 3);

    QSet<QRgb> seen;
    for (int press = 0; press < 4; ++press) {
        button(show.toolbar, ToolbarNames::StaffPhotoButton)->click();
        // Opening the viewer hides the toolbar and sets ToolbarHidden to 1; clicking the picture
        // box reverses both, and the viewer then closes.
        QVERIFY(!show.toolbar->isVisible());
        QCOMPARE(show.state.ToolbarHidden, 1);
        QWidget *viewer = topLevel(StaffPhotoViewerNames::Window);
        QVERIFY(viewer);
        auto *box = viewer->findChild<QLabel *>(StaffPhotoViewerNames::PictureBox);
        // Shown at its natural size from the top-left corner, cut off.
        const QImage shown = box->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(900, 700));
        // The label is narrower than the 900-pixel picture, so the photo is cut off rather than
        // scaled down.
        QVERIFY(box->width() < 900);
        if (press < 3)
            seen.insert(shown.pixel(450, 350) & 0xE0E0E0);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(show.toolbar->isVisible());
        QCOMPARE(show.state.ToolbarHidden, 0);
        QTRY_VERIFY(!topLevel(StaffPhotoViewerNames::Window));
    }
    QCOMPARE(seen.size(), 3);
    // Four presses over three photos are expected to leave a single entry in shown().
    QCOMPARE(show.presentation->staffPhotos().shown().size(), 1);
}

// With no Staff1 folder, the viewer still opens with an empty picture, and a click on it still
// closes it and brings the toolbar back.
void TestPresentationToolbar::staffViewerWithoutPhotosOpensBlack()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::white)});
    button(show.toolbar, ToolbarNames::StaffPhotoButton)->click();
    QWidget *viewer = topLevel(StaffPhotoViewerNames::Window);
    QVERIFY(viewer);
    QVERIFY(viewer->findChild<QLabel *>(StaffPhotoViewerNames::PictureBox)->pixmap().isNull());
    QTest::mouseClick(viewer->findChild<QLabel *>(StaffPhotoViewerNames::PictureBox), Qt::LeftButton);
    QVERIFY(show.toolbar->isVisible());
    QCOMPARE(show.state.ToolbarHidden, 0);
}

void TestPresentationToolbar::paintExportWithoutPictureTells_data()
{
    QTest::addColumn<bool>("pictureShownBefore");
    QTest::newRow("first presentation") << false;
    // The picture of an earlier show, or the editor's last preview.
    QTest::newRow("a picture shown before") << true;
}

void TestPresentationToolbar::paintExportWithoutPictureTells()
{
    QFETCH(bool, pictureShownBefore);
    PresentationFixture show;
    if (pictureShownBefore)
        show.state.CurrentSlidePath = show.state.ShowDir + show.addPicture("earlier.png", Qt::red);
    show.writeFile(show.state.ShowDir + "title.txt", "none\r\nCaptionHello\r\n");
    // A text slide and then a picture that was never written.
    show.start({"title.txt", "gone.png"});
    button(show.toolbar, ToolbarNames::PaintButton)->click();
    QCOMPARE(show.dialogs.shown.size(), 1);
    // On the text slide the export only tells the lecturer, even when an earlier picture path is
    // set.
    QVERIFY(show.dialogs.shown.last().text.contains("nothing to copy"));
    show.presentation->next();
    button(show.toolbar, ToolbarNames::PaintButton)->click();
    QCOMPARE(show.dialogs.shown.size(), 2);
    // On the missing picture the message names the file, and no program is started for either
    // slide.
    QVERIFY(show.dialogs.shown.last().text.contains("gone.png"));
    QVERIFY(show.launcher.started.isEmpty());
}

void TestPresentationToolbar::paintExportCopiesSlideAndStartsPaint()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", QColor(10, 200, 30))});
    button(show.toolbar, ToolbarNames::PaintButton)->click();
    QCOMPARE(show.dialogs.shown.size(), 1);
    QCOMPARE(show.dialogs.shown.first().text, "Hit Ctrl V to Paste Slide into Mspaint");
    const QImage copied = QApplication::clipboard()->image();
    // The clipboard holds the slide's image, checked by its size and by a pixel of the slide's
    // colour.
    QCOMPARE(copied.size(), QSize(320, 240));
    QCOMPARE(copied.pixelColor(5, 5), QColor(10, 200, 30));
    QCOMPARE(show.launcher.started.size(), 1);
    QCOMPARE(show.launcher.started.first().program, "/usr/bin/paint-program");
    // A copy of the slide outside the show: painting and saving there leaves
    // the lecture's slide as it was.
    const QStringList arguments = show.launcher.started.first().arguments;
    QCOMPARE(arguments.size(), 1);
    const QString handed = arguments.first();
    // Both paths are made absolute, so a relative argument cannot pass the check just by its
    // spelling.
    QVERIFY(!QFileInfo(handed).absoluteFilePath().startsWith(QFileInfo(show.state.ShowDir).absoluteFilePath()));
    const QByteArray slideBytes = TestFiles::read(show.state.ShowDir + "a.png");
    QCOMPARE(TestFiles::read(handed), slideBytes);
    QVERIFY(TestFiles::write(handed, "annotated"));
    QCOMPARE(TestFiles::read(show.state.ShowDir + "a.png"), slideBytes);
    // Removes the whole folder of the handed copy, so it does not outlive the test.
    QFileInfo(handed).dir().removeRecursively();
    // The toolbar grows while the file-name box shows the exported slide's path; moving on brings
    // it back to 41.
    QCOMPARE(show.toolbar->height(), 69);
    QCOMPARE(show.toolbar->findChild<QLineEdit *>(ToolbarNames::FileNameBox)->text(), show.state.ShowDir + "a.png");
    show.presentation->next();
    QCOMPARE(show.toolbar->height(), 41);
}

void TestPresentationToolbar::attachmentsFollowLastPictureSlide()
{
    PresentationFixture show;
    // A picture slide followed by a clip that was never written.
    show.start({show.addPicture("a.png", Qt::red), "clip.avi"});
    const struct
    {
        const char *button;
        const char *suffix;
    } attachments[] = {{ToolbarNames::Audio1Button, ".1"},
                       {ToolbarNames::Audio2Button, ".2"},
                       {ToolbarNames::Audio3Button, ".3"},
                       {ToolbarNames::Audio4Button, ".4"}};
    // On the clip slide, each attachment button still plays the file of the last picture slide
    // with its own suffix. fileName() reports that path even though no such file was written.
    show.presentation->next();
    for (const auto &attachment : attachments) {
        button(show.toolbar, attachment.button)->click();
        QCOMPARE(show.toolbar->soundPlayer().fileName(), show.state.ShowDir + "a.png" + attachment.suffix);
    }
}

void TestPresentationToolbar::applauseFromHomeElseProgramFolder_data()
{
    QTest::addColumn<bool>("homeHoldsApplause");
    QTest::newRow("home directory holds it") << true;
    QTest::newRow("started from the menu, none at home") << false;
}

// Clapping.wav is taken from the home folder when it is there, and otherwise from the program
// folder.
void TestPresentationToolbar::applauseFromHomeElseProgramFolder()
{
    QFETCH(bool, homeHoldsApplause);
    PresentationFixture show;
    if (homeHoldsApplause)
        show.writeFile(show.state.HomeDir + "Clapping.wav", SilentWave::bytes(1000));
    show.start({show.addPicture("a.png", Qt::red)});
    button(show.toolbar, ToolbarNames::ApplauseButton)->click();
    const QString folder = homeHoldsApplause ? show.state.HomeDir : ProgramFolder::path();
    QCOMPARE(show.toolbar->soundPlayer().fileName(), folder + "Clapping.wav");
}

// The five rows that click on the toolbar stop the clip; the two that take the toolbar out of
// sight leave it playing.
void TestPresentationToolbar::attachmentPlaysUntilFocusMovesOnTheToolbar_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("playing");
    QTest::newRow("click on another toolbar button") << "button" << false;
    QTest::newRow("click on the strip") << "strip" << false;
    QTest::newRow("click on the budget gauge") << "gauge" << false;
    QTest::newRow("click on the budget label") << "label" << false;
    QTest::newRow("click into the file-name box") << "file name" << false;
    QTest::newRow("left click on the slide hides the toolbar") << "slide" << true;
    QTest::newRow("next slide") << "next" << true;
}

// Clicking elsewhere on the toolbar stops the clip; the toolbar going out
// of sight with it does not.
void TestPresentationToolbar::attachmentPlaysUntilFocusMovesOnTheToolbar()
{
    QFETCH(QString, then);
    QFETCH(bool, playing);
    PresentationFixture show;
    // A silent wave written as a.png.1, the first attachment of slide a.png.
    show.writeFile(show.state.ShowDir + "a.png.1", SilentWave::bytes(20000));
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
    BevelButton *attachment = button(show.toolbar, ToolbarNames::Audio1Button);
    QTest::mouseClick(attachment, Qt::LeftButton);
    // Playback starts some time after the click, so the check polls for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(show.toolbar->soundPlayer().isPlaying(), 10000);
    if (then == "button") {
        // Restore stands for any other button on the toolbar.
        QTest::mouseClick(button(show.toolbar, ToolbarNames::RestoreButton), Qt::LeftButton);
    } else if (then == "strip") {
        // A point just inside the strip's top-left corner.
        QTest::mouseClick(show.toolbar->findChild<QWidget *>(ToolbarNames::Strip), Qt::LeftButton, {}, QPoint(2, 2));
    } else if (then == "gauge") {
        QTest::mouseClick(show.toolbar->findChild<ProgressBar *>(ToolbarNames::BudgetBar), Qt::LeftButton);
    } else if (then == "label") {
        QTest::mouseClick(show.toolbar->findChild<QLabel *>(ToolbarNames::BudgetLabel), Qt::LeftButton);
    } else if (then == "file name") {
        QTest::mouseClick(show.toolbar->findChild<QLineEdit *>(ToolbarNames::FileNameBox), Qt::LeftButton);
    } else if (then == "slide") {
        // The toolbar begins shown while flagged hidden: the first click
        // keeps it, the second hides it.
        ImageView &view = show.presentation->pictureWindow().view();
        QTest::mouseClick(&view, Qt::LeftButton);
        QTest::mouseClick(&view, Qt::LeftButton);
        QVERIFY(!show.toolbar->isVisible());
    } else {
        show.presentation->next();
        // Moving on also hides the toolbar, which is the case the row checks against playback.
        QVERIFY(!show.toolbar->isVisible());
    }
    QCOMPARE(show.toolbar->soundPlayer().isPlaying(), playing);
}

void TestPresentationToolbar::showFilesListedInAnotherCaseAreFound()
{
    // A list written where file names are case-blind.
    PresentationFixture show;
    // Every file on disk has a lower-case name, while the list, the title slide's background and
    // the attachment use other spellings.
    show.addPicture("heart.png", Qt::red);
    show.addPicture("lungs.png", Qt::blue);
    show.addPicture("ribs.png", QColor(0, 160, 0), QSize(64, 48));
    show.writeFile(show.state.ShowDir + "LUNGS.PNG.2", SilentWave::bytes(1000));
    show.writeFile(show.state.ShowDir + "title.txt", "Background Picture:RIBS.PNG\r\nCaption\r\n");
    show.start({"Heart.PNG", "Lungs.Png", "TITLE.TXT"});
    PictureWindow &window = show.presentation->pictureWindow();
    ImageView &view = window.view();
    // The first picture loads after the show starts, so its colour is polled.
    QTRY_COMPARE(view.picture().pixelColor(3, 3), QColor(Qt::red));

    // The next picture is decoded ahead under the name it has on disk.
    const QSize bounds = view.size() * view.devicePixelRatioF();
    QTRY_VERIFY(show.presentation->slideCache().isReady(show.state.ShowDir + "lungs.png", bounds));
    show.presentation->next();
    // Because the next picture was already decoded, it shows at once without a loading phase.
    QVERIFY(!view.isLoading());
    QCOMPARE(view.picture().pixelColor(3, 3), QColor(Qt::blue));
    // The current slide path uses the name on disk, not the spelling from the list.
    QCOMPARE(show.state.CurrentSlidePath, show.state.ShowDir + "lungs.png");

    show.presentation->next();
    const QColor corner = window.textSlidePicture().pixelColor(4, 4);
    // The corner must come from the green ribs.png background. The margin of 40 over red and blue
    // allows for scaling and blending.
    QVERIFY2(corner.green() > corner.red() + 40 && corner.green() > corner.blue() + 40, qPrintable(corner.name()));

    button(show.toolbar, ToolbarNames::Audio2Button)->click();
    // The attachment of lungs.png is found under its upper-case name on disk.
    QCOMPARE(show.toolbar->soundPlayer().fileName(), show.state.ShowDir + "LUNGS.PNG.2");
}

void TestPresentationToolbar::rightClickOutsideStripHidesAndMovesOn()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
    // A right click near the toolbar's bottom-left corner, outside the strip, hides the toolbar
    // and moves to slide 1.
    QTest::mouseClick(show.toolbar, Qt::RightButton, {}, QPoint(5, show.toolbar->height() - 2));
    QVERIFY(!show.toolbar->isVisible());
    QCOMPARE(show.state.ToolbarHidden, 1);
    QCOMPARE(show.state.CurrentSlide, 1);
}

void TestPresentationToolbar::stripDragMovesOnceOnRelease()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red)});
    QWidget *strip = show.toolbar->findChild<QWidget *>(ToolbarNames::Strip);
    QVERIFY(strip);
    const QPoint before = show.toolbar->pos();
    // Grips the strip three pixels inside its bottom-right corner.
    const QPoint grip(strip->width() - 3, strip->height() - 3);
    sendMouse(strip, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    sendMouse(strip, QEvent::MouseMove, grip + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    sendMouse(strip, QEvent::MouseMove, grip + QPoint(50, 40), Qt::NoButton, Qt::LeftButton);
    // Moves while the button is held do not shift the toolbar.
    QCOMPARE(show.toolbar->pos(), before);
    sendMouse(strip, QEvent::MouseButtonRelease, grip + QPoint(50, 40), Qt::LeftButton, Qt::NoButton);
    // The release moves it once by the whole offset from the press, (50, 40), not by the sum of
    // both moves, (80, 60).
    QCOMPARE(show.toolbar->pos(), before + QPoint(50, 40));
}

void TestPresentationToolbar::spaceOnFocusedButtonMovesOn()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                show.addPicture("c.png", Qt::blue)});
    // Space on the focused Paint button moves to the next slide instead of starting the export, so
    // no dialog is shown.
    QTest::keyClick(button(show.toolbar, ToolbarNames::PaintButton), Qt::Key_Space);
    QCOMPARE(show.state.CurrentSlide, 1);
    QVERIFY(show.dialogs.shown.isEmpty());
    // Backspace on the toolbar goes back one slide.
    QTest::keyClick(show.toolbar, Qt::Key_Backspace);
    QCOMPARE(show.state.CurrentSlide, 0);
}

// A click on the toolbar activates it; it hands the keyboard on to the
// picture window, so that every slide key, printing among them, works.
void TestPresentationToolbar::slideKeysReachTheSlidesWhenTheToolbarIsActive()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                show.addPicture("c.png", Qt::blue)});
    PictureWindow &picture = show.presentation->pictureWindow();
    const QString pdf = show.state.ShowDir + "page.pdf";
    // Printing goes to a PDF in the show folder, so the P key can be checked by the file's size.
    picture.printer().setOutputFileName(pdf);
    QTest::mouseClick(button(show.toolbar, ToolbarNames::RestoreButton), Qt::LeftButton);
    show.toolbar->activateWindow();
    // Activating the toolbar is expected to pass activation on to the picture window, which is
    // polled because it happens through the window system.
    QTRY_VERIFY(picture.isActiveWindow());
    // Keys go where the window system sends them: the focus widget of the
    // active window.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->window(), &picture);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::NoModifier);
    QVERIFY(show.dialogs.shown.isEmpty());
    // Printing may finish after the key is handled, so the file size is polled.
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(show.state.CurrentSlide, 1);

    // Even after the lecturer clicked into the file-name box.
    auto *fileNameBox = show.toolbar->findChild<QLineEdit *>(ToolbarNames::FileNameBox);
    // Even with focus in the file-name box, Space moves the slide on and is not typed into the
    // box.
    fileNameBox->setFocus();
    QTest::keyClick(fileNameBox, Qt::Key_Space);
    QCOMPARE(show.state.CurrentSlide, 2);
    QCOMPARE(fileNameBox->text().contains(QLatin1Char(' ')), false);
}

// The Clock and Breath Sounds buttons only emit their requests, once each.
void TestPresentationToolbar::aidButtonsAskForTheirWindows()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red)});
    QSignalSpy clock(show.presentation.data(), &Presentation::clockRequested);
    QSignalSpy breath(show.presentation.data(), &Presentation::breathSoundsRequested);
    button(show.toolbar, ToolbarNames::ClockButton)->click();
    button(show.toolbar, ToolbarNames::BreathSoundsButton)->click();
    QCOMPARE(clock.size(), 1);
    QCOMPARE(breath.size(), 1);
}

void TestPresentationToolbar::leavingLeadsThroughCreditsToMainWindow()
{
    PresentationFixture show;
    // Unlike the other tests, this one starts the show through a starter of its own, reading the
    // show list from the show file.
    show.writeFile(show.state.ShowFile, EncodeShowList({show.addPicture("a.png", Qt::red)}));
    PresentationStarter starter(show.state, show.dialogs, show.launcher);
    QSignalSpy mainWindow(&starter, &PresentationStarter::mainWindowRequested);
    starter.start(false);
    QPointer<PresentationToolbar> toolbar = starter.toolbar();
    QVERIFY(toolbar && toolbar->isVisible());
    QVERIFY(starter.backdrop().isVisible());
    show.dialogs.questionAnswers.enqueue(true);
    button(toolbar, ToolbarNames::LeaveButton)->click();
    QTRY_VERIFY(!toolbar);
    QPointer<CreditsWindow> credits = starter.credits();
    QVERIFY(credits && credits->isVisible());
    // The credits are given a pace before the test waits up to five seconds for the main window to
    // be requested; the credits window then goes away.
    credits->setPace(1, 1, 2);
    QVERIFY(mainWindow.wait(5000));
    QTRY_VERIFY(!credits);
}

// The test class is declared in this .cpp, so its moc output is included below for the Q_OBJECT
// slots to work.
QTEST_MAIN(TestPresentationToolbar)
#include "tst_presentationtoolbar.moc"
