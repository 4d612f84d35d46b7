/*
 * Drives the Moose editor window through its named child controls against real show folders in
 * temporary directories, then checks the slide list, strip views, ruler, boxes, recorded dialogs,
 * started processes and files on disk. Before each test row, init gives a fresh show folder, a
 * media folder holding pick.png that becomes the current folder, a reset shared state, dialog
 * script and backdrop. openShow then writes the show list and builds, loads and shows the editor.
 * Answers to questions are queued in m_dialogs.questionAnswers before the action that asks, and
 * waitForCopies is called after any action that copies before results are read.
 */
#include "widgets/bevelbutton.h"
#include "pictures/imageview.h"
#include "widgets/shapebutton.h"
#include "editor/enlargedpreview.h"
#include "editor/previewenlarger.h"
#include "mediaviews/soundplayer.h"
#include "editor/moose.h"
#include "editor/moosenames.h"
#include "editor/showeditor.h"
#include "widgets/folderlist.h"
#include "platform/currentfolder.h"
#include "slidewindows/backdrop.h"
#include "widgets/companionwindow.h"
#include "pictures/decodeservice.h"
#include "show/inkfile.h"
#include "show/showlist.h"
#include "state/filesystemfunctions.h"
#include "state/sharedstate.h"
#include "support/editordriver.h"
#include "support/mediakinds.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"
#include "support/silentwave.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The editor driven through its named controls, on real show folders with
// the message boxes answered from a script.
class TestMoose : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and before every data row of data-driven ones, so no state
    // or folder survives from one row to the next.
    void init();
    // Runs after each row; destroys the editor before the backdrop it was handed.
    void cleanup();
    void loadSetsRangeRulerAndBoxes_data();
    void loadSetsRangeRulerAndBoxes();
    void thumbnailsDecodeWhileTheWindowGetsReady();
    void scrollMovesTheStrip_data();
    void scrollMovesTheStrip();
    void stripClickMakesTheSlideCurrent_data();
    void stripClickMakesTheSlideCurrent();
    void listChangesKeepThePositionArithmetic_data();
    void listChangesKeepThePositionArithmetic();
    void questionsAnsweredNoChangeNothing_data();
    void questionsAnsweredNoChangeNothing();
    void failedCopyIsToldAndTheSlideStillAdded();
    void pickFromTheShowFolderLeavesTheFileUntouched();
    void keys_data();
    void keys();
    void audioPickPlaysTheSound();
    void moviesShowThePlaceholder();
    void fileListMatchesPatternsCaseBlind();
    void droppedFilesAreAppendedInOrder();
    void undoAndRedoTheListChanges();
    void addAndDelWorkOnTheSlideInTheNameBox();
    void waysOut_data();
    void waysOut();
    void notesBoxSavesToTheSlidesNotesFile_data();
    void notesBoxSavesToTheSlidesNotesFile();
    void enlargedPreviewHandsTheEditorBack();
    void specialEffxGetsThePreviewsFile();
    void arrowKeyPickThenEnter();
    void pickStaysWithTheFileList();
    void thumbnailDraggedMovesItsSlide();
    void thumbnailDraggedWhileScrollingMovesThePressedSlide();
    void notesThatCannotBeSavedStayInTheBox();
    void attachmentMarksShowAndPlay();
    void onlyTheWindowItselfEnlarges_data();
    void onlyTheWindowItselfEnlarges();
    void commaCoversTheScreenAndFullStopUncovers();
    void closedByTheWindowManagerLeavesAsExitDoes();
    void keptDrawingShowsOnTheThumbnailAndThePreview();
    void keptDrawingLiesOnEveryPictureKind_data();
    void keptDrawingLiesOnEveryPictureKind();

private:
    // Writes any missing picture and the show list, then builds, loads and shows the editor; must
    // come before any control lookup.
    void openShow(const QStringList &names);
    void pick(const QString &name);
    void appendPick(const QString &name);
    // Blocks until the editor reports no background copy, so checks on the list and the show
    // folder see the finished result.
    void waitForCopies();
    // Presses on one strip view, moves and releases over another; meanwhile
    // runs between the press and the move.
    void dragThumbnail(int fromView, int ontoView, const std::function<void()> &meanwhile = {});
    void activateEditor();
    // Finds a descendant of the editor by object name; a missing name ends the whole run through
    // qFatal rather than failing one test.
    template<typename T> T *control(const char *name) const
    {
        T *found = m_editor->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // File shown by each of the five strip views, in order; empty for views past the end of the
    // list.
    QStringList stripFiles() const;

    // Holds the show folder; replaced in init so every row starts with an empty one.
    std::unique_ptr<QTemporaryDir> m_show;
    // Holds pick.png and any sounds, movies or pictures a test adds; it is the current folder, so
    // its files fill the file list.
    std::unique_ptr<QTemporaryDir> m_media;
    // Handed to the editor, which writes fields such as CurrentSlidePath, PickedFile and
    // PreviewMoviePath that the tests read back.
    SharedState m_state;
    // Answers questions from the questionAnswers queue and records every box in shown, with its
    // kind, text, title, icon and default.
    ScriptedDialogService m_dialogs;
    // Records each process the editor starts instead of running it, so the effects test can check
    // the arguments.
    RecordingProcessLauncher m_launcher;
    // Owned here so cleanup can order its destruction after the editor's.
    std::unique_ptr<Backdrop> m_backdrop;
    // Created by openShow or by a test that must connect signals before load; empty until then.
    std::unique_ptr<Moose> m_editor;
};

void TestMoose::init()
{
    // A fresh temporary folder per row; it is removed with its contents when the pointer is
    // replaced or the fixture ends.
    m_show = std::make_unique<QTemporaryDir>();
    m_media = std::make_unique<QTemporaryDir>();
    m_state = SharedState();
    // ShowDir ends in a separator, so tests build slide paths by plain concatenation, for example
    // ShowDir + "s1.png".
    m_state.ShowDir = m_show->path() + QDir::separator();
    m_state.ShowFile = m_state.ShowDir + QStringLiteral("show.shw");
    m_dialogs = ScriptedDialogService();
    // Red pick.png is the file most tests pick and append.
    QVERIFY(TestFiles::writePicture(m_media->filePath("pick.png"), Qt::red));
    // With the media folder current, the editor's file list shows pick.png and whatever a test
    // writes there.
    QVERIFY(CurrentFolder::change(m_media->path()));
    // Built before the editor, because openShow passes its raw pointer to the editor's
    // constructor.
    m_backdrop = std::make_unique<Backdrop>();
}

void TestMoose::cleanup()
{
    // The editor goes first: it was given the backdrop's raw pointer, so the backdrop must outlive
    // it.
    m_editor.reset();
    m_backdrop.reset();
}

void TestMoose::openShow(const QStringList &names)
{
    for (const QString &name : names) {
        // Empty names are skipped and files a test has already written keep their content; only
        // missing ones get a default picture.
        if (!name.isEmpty() && !QFile::exists(m_show->filePath(name)))
            QVERIFY(TestFiles::writePicture(m_show->filePath(name)));
    }
    // The list file is written before the editor exists, so load reads exactly these names in this
    // order.
    QVERIFY(TestFiles::write(m_state.ShowFile, EncodeShowList(names)));
    // Passing the state, script and launcher by reference keeps the test's copies the ones the
    // editor uses.
    m_editor = std::make_unique<Moose>(m_state, m_dialogs, m_launcher, m_backdrop.get());
    m_editor->load();
    m_editor->show();
}

void TestMoose::pick(const QString &name)
{
    // EditorDriver selects the named file as a user would; the check fails the test when the name
    // cannot be picked.
    QVERIFY(EditorDriver::pick(*m_editor, name));
}

void TestMoose::waitForCopies()
{
    // QTRY_VERIFY polls while processing events, up to its default five seconds, so a copy running
    // in the background can finish.
    QTRY_VERIFY(!m_editor->isCopying());
}

// All events go to the source view, as a mouse grab would deliver them; the release point lies
// over the target view.
void TestMoose::dragThumbnail(int fromView, int ontoView, const std::function<void()> &meanwhile)
{
    ImageView *from = control<ImageView>(MooseNames::StripViews[fromView]);
    ImageView *onto = control<ImageView>(MooseNames::StripViews[ontoView]);
    // The target must be shown before its centre is mapped to screen coordinates, otherwise the
    // mapped point is not where it will be drawn.
    QTRY_VERIFY(onto->isVisible());
    const QPoint target = onto->mapToGlobal(onto->rect().center());

    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    // Runs while the button is held, so a test can scroll the strip between the press and the
    // move.
    if (meanwhile)
        meanwhile();
    // Built by hand so the move carries the held left button in its buttons field, which marks it
    // as a drag rather than a hover.
    QMouseEvent move(QEvent::MouseMove, from->mapFromGlobal(target), target, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(from, &move);
    QTest::mouseRelease(from, Qt::LeftButton, {}, from->mapFromGlobal(target));
}

// Undo and redo are the editor window's shortcuts, so they need it active.
// A copy slowed by a busy machine shows its progress window, and when that
// closes the test platform, having no window manager, activates nothing.
void TestMoose::activateEditor()
{
    m_editor->activateWindow();
    // Fails the test if the window does not become active before the wait times out.
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
}

void TestMoose::appendPick(const QString &name)
{
    // Picking shows the Append button; clicking it adds the pick at the end of the list and starts
    // the copy into the show folder.
    pick(name);
    QTest::mouseClick(control<BevelButton>(MooseNames::AppendButton), Qt::LeftButton);
    waitForCopies();
}

QStringList TestMoose::stripFiles() const
{
    QStringList files;
    // Each view's fileName is the full path of the slide it shows, or empty past the list's end.
    for (const char *name : MooseNames::StripViews)
        files << control<ImageView>(name)->fileName();
    return files;
}

void TestMoose::loadSetsRangeRulerAndBoxes_data()
{
    // slides is the count written to the show; maximum the list's last index; ruler the left,
    // middle and right labels.
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("ruler");

    // The middle label is the count halved and rounded down: 12 gives 6, 3 gives 1, 0 gives 0. An
    // empty list has maximum -1.
    QTest::newRow("empty show") << 0 << -1 << QStringList{"1", "0", "0"};
    QTest::newRow("three slides") << 3 << 2 << QStringList{"1", "1", "3"};
    QTest::newRow("twelve slides") << 12 << 11 << QStringList{"1", "6", "12"};
}

void TestMoose::loadSetsRangeRulerAndBoxes()
{
    QFETCH(int, slides);
    QFETCH(int, maximum);
    QFETCH(QStringList, ruler);
    // Names come from TestFiles::slideNames, which tests elsewhere show as s1.png, s2.png and so
    // on.
    const QStringList names = TestFiles::slideNames(slides);
    openShow(names);

    QCOMPARE(m_editor->slides().maximum(), maximum);
    // The scroll bar cannot go below 0, so the empty show's -1 becomes 0 while slides() still
    // reports -1.
    QCOMPARE(control<QScrollBar>(MooseNames::Scroll)->maximum(), std::max(0, maximum));
    const QStringList shownRuler{control<QLabel>(MooseNames::RulerLeft)->text(),
                                 control<QLabel>(MooseNames::RulerMiddle)->text(),
                                 control<QLabel>(MooseNames::RulerRight)->text()};
    QCOMPARE(shownRuler, ruler);
    // Right after load nothing is chosen: number box reads 1 and the name box holds its Slides:
    // heading.
    QCOMPARE(control<QLabel>(MooseNames::NumberBox)->text(), QStringLiteral("1"));
    QCOMPARE(control<QLineEdit>(MooseNames::NameBox)->text(), QStringLiteral("Slides:"));
    // Loading alone does not mark the show changed.
    QCOMPARE(m_editor->slides().showChanged(), std::int16_t(0));
    // Preview and Append stay hidden until a file is picked.
    QVERIFY(!control<ImageView>(MooseNames::Preview)->isVisible());
    QVERIFY(!control<BevelButton>(MooseNames::AppendButton)->isVisible());

    // The strip has five views; view j shows slide j, or nothing when j is at or past the count,
    // so three slides leave views 3 and 4 empty.
    for (int j = 0; j < 5; ++j) {
        ImageView *view = control<ImageView>(MooseNames::StripViews[j]);
        // The views appear after the window settles, so visibility is polled before the file is
        // read.
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->fileName(), j < slides ? m_state.ShowDir + names.at(j) : QString());
    }
}

// By the time the load fills the hidden slide list, before the strip views
// are given their files, the decodes of the strip's thumbnails are under
// way at the size the views ask for.
void TestMoose::thumbnailsDecodeWhileTheWindowGetsReady()
{
    // Seven slides are more than the five views, so only the first five need decodes when the list
    // fills.
    const QStringList names = TestFiles::slideNames(7);
    for (const QString &name : names)
        QVERIFY(TestFiles::writePicture(m_show->filePath(name)));
    QVERIFY(TestFiles::write(m_state.ShowFile, EncodeShowList(names)));
    // The editor is built without openShow so the rowsInserted handler can be attached before load
    // runs.
    m_editor = std::make_unique<Moose>(m_state, m_dialogs, m_launcher, m_backdrop.get());

    QList<DecodeService::State> whenListed;
    // Fires when the load puts the names into the hidden slide list, before the strip views get
    // their files.
    connect(control<QListWidget>(MooseNames::SlideList)->model(), &QAbstractItemModel::rowsInserted, this, [&] {
        for (int j = 0; j < 5; ++j) {
            const ImageView *view = control<ImageView>(MooseNames::StripViews[j]);
            // The decode key uses device pixels: a view 100 wide at ratio 2 asks for 200, rounded
            // with qRound.
            const QSize frame(qRound(view->width() * view->devicePixelRatioF()),
                              qRound(view->height() * view->devicePixelRatioF()));
            whenListed << m_editor->decoder().state({m_state.ShowDir + names.at(j), frame});
        }
    });
    m_editor->load();

    // Five entries mean the rows arrived in one insertion; a second insertion would add five more.
    QCOMPARE(whenListed.size(), 5);
    // Absent would mean no decode had been asked for at that file and size.
    for (const DecodeService::State state : std::as_const(whenListed))
        QVERIFY(state != DecodeService::State::Absent);
}

void TestMoose::scrollMovesTheStrip_data()
{
    // action is a QAbstractSlider action or -1 for none; from is the value set first; position the
    // expected first slide in the strip.
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("position");

    // With no action the strip starts at the value set: 10.
    QTest::newRow("to 10") << -1 << 10 << 10;
    // A page step from 0 lands on 5, one strip's worth of views.
    QTest::newRow("track click") << int(QAbstractSlider::SliderPageStepAdd) << 0 << 5;
    // A single step moves one slide.
    QTest::newRow("arrow") << int(QAbstractSlider::SliderSingleStepAdd) << 0 << 1;
    // A page step from 9 would reach 14; twelve slides give a maximum of 11, so the bar stops
    // there.
    QTest::newRow("past the last") << int(QAbstractSlider::SliderPageStepAdd) << 9 << 11;
}

void TestMoose::scrollMovesTheStrip()
{
    QFETCH(int, action);
    QFETCH(int, from);
    QFETCH(int, position);
    const QStringList names = TestFiles::slideNames(12);
    openShow(names);
    auto *scroll = control<QScrollBar>(MooseNames::Scroll);
    scroll->setValue(from);
    // Only rows with a real action trigger one; -1 leaves the setValue alone.
    if (action >= 0)
        scroll->triggerAction(QAbstractSlider::SliderAction(action));

    QCOMPARE(m_editor->slides().position(), position);
    // The number box is one-based, so position 10 shows 11.
    QCOMPARE(control<QLabel>(MooseNames::NumberBox)->text(), QString::number(position + 1));
    QCOMPARE(control<QLineEdit>(MooseNames::NameBox)->text(), names.at(position));
    QStringList expected;
    // Views past slide 12 are empty: from position 11 only the first view has a file.
    for (int j = 0; j < 5; ++j)
        expected << (position + j < 12 ? m_state.ShowDir + names.at(position + j) : QString());
    QCOMPARE(stripFiles(), expected);
}

void TestMoose::stripClickMakesTheSlideCurrent_data()
{
    // view is the strip view clicked; setsCurrentSlidePath says whether that click replaces
    // CurrentSlidePath.
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("setsCurrentSlidePath");

    // The third view sets CurrentSlidePath to the clicked slide; the first view leaves the path
    // the pick set.
    QTest::newRow("third view") << 2 << true;
    QTest::newRow("first view") << 0 << false;
}

void TestMoose::stripClickMakesTheSlideCurrent()
{
    QFETCH(int, view);
    QFETCH(bool, setsCurrentSlidePath);
    const QStringList names = TestFiles::slideNames(12);
    openShow(names);
    // The pick makes Append visible; the test then checks that a strip click hides it again.
    pick(QStringLiteral("pick.png"));
    QVERIFY(control<BevelButton>(MooseNames::AppendButton)->isVisible());
    const QString picked = m_state.CurrentSlidePath;
    // Scrolled to 4, view n shows slide index 4 + n, so the third view shows s7.png and the number
    // box reads 7.
    control<QScrollBar>(MooseNames::Scroll)->setValue(4);
    ImageView *clicked = control<ImageView>(MooseNames::StripViews[view]);
    QTRY_VERIFY(clicked->isVisible());
    QTest::mouseClick(clicked, Qt::LeftButton);

    const QString slide = m_state.ShowDir + names.at(4 + view);
    QCOMPARE(control<QLabel>(MooseNames::NumberBox)->text(), QString::number(5 + view));
    QCOMPARE(control<QLineEdit>(MooseNames::NameBox)->text(), names.at(4 + view));
    QCOMPARE(control<ImageView>(MooseNames::Preview)->fileName(), slide);
    // The pick stays the file list's: Append still appends it.
    QCOMPARE(m_state.PickedFile, QStringLiteral("pick.png"));
    // Either the clicked slide's full path or the pick's path, depending on the row.
    QCOMPARE(m_state.CurrentSlidePath, setsCurrentSlidePath ? slide : picked);
    // After a strip click the preview shows the slide but is disabled, and Append with its caption
    // hides.
    QVERIFY(!control<ImageView>(MooseNames::Preview)->isEnabled());
    QVERIFY(!control<BevelButton>(MooseNames::AppendButton)->isVisible());
    QVERIFY(!control<QLabel>(MooseNames::AppendCaption)->isVisible());
}

void TestMoose::listChangesKeepThePositionArithmetic_data()
{
    // operation is append, insert or remove; startAt the scroll value before it; count, position
    // and number the list size, strip position and number box after.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("startAt");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("pickedAt");

    // pickedAt: where pick.png ends up in the list (-1: nowhere).
    QTest::newRow("append to 7") << "append" << 7 << 0 << 8 << 6 << "7" << 7;
    // Append to 3 gives 4, strip still at 0, number box 4, pick at index 3.
    QTest::newRow("append to 3") << "append" << 3 << 0 << 4 << 0 << "4" << 3;
    // Insert before the first of 5 gives 6, strip at 0, number box 1, pick at index 0.
    QTest::newRow("insert at 1") << "insert" << 5 << 0 << 6 << 0 << "1" << 0;
    // Starting at 11 of 12, the first view shows the last slide; removing it leaves 11, strip at
    // 10, number box 11, no pick in the list.
    QTest::newRow("remove the last") << "remove" << 12 << 11 << 11 << 10 << "11" << -1;
}

void TestMoose::listChangesKeepThePositionArithmetic()
{
    QFETCH(QString, operation);
    QFETCH(int, slides);
    QFETCH(int, startAt);
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(QString, number);
    QFETCH(int, pickedAt);
    const QStringList names = TestFiles::slideNames(slides);
    openShow(names);
    control<QScrollBar>(MooseNames::Scroll)->setValue(startAt);

    // One Yes is queued for the confirmation that insert and remove ask; append asks nothing, as
    // waysOut's single recorded box shows, so there it stays unused.
    m_dialogs.questionAnswers.enqueue(true);
    if (operation == QLatin1String("append")) {
        appendPick(QStringLiteral("pick.png"));
    } else if (operation == QLatin1String("insert")) {
        pick(QStringLiteral("pick.png"));
        // A double click on the preview inserts the pick before the current slide and starts its
        // copy.
        QTest::mouseDClick(control<ImageView>(MooseNames::Preview), Qt::LeftButton);
        waitForCopies();
    } else {
        // A double click on a strip view removes the slide it shows.
        QTest::mouseDClick(control<ImageView>(MooseNames::StripViews[0]), Qt::LeftButton);
    }

    const EditorSlides &list = m_editor->slides();
    QCOMPARE(list.count(), count);
    // maximum stays count minus one, and the scroll bar follows the list position.
    QCOMPARE(list.maximum(), count - 1);
    QCOMPARE(list.position(), position);
    QCOMPARE(control<QScrollBar>(MooseNames::Scroll)->value(), position);
    QCOMPARE(control<QLabel>(MooseNames::NumberBox)->text(), number);
    // The right ruler label always shows the new count.
    QCOMPARE(control<QLabel>(MooseNames::RulerRight)->text(), QString::number(count));
    // indexOf gives -1 when pick.png is not in the list, matching the remove row.
    QCOMPARE(list.entries().indexOf(QStringLiteral("pick.png")), pickedAt);
    // Any of the three changes marks the show changed with 1.
    QCOMPARE(list.showChanged(), std::int16_t(1));
    if (pickedAt >= 0)
        QCOMPARE(TestFiles::read(m_show->filePath("pick.png")), TestFiles::read(m_media->filePath("pick.png")));
    QStringList expected;
    for (int j = 0; j < 5; ++j) {
        // entryAt is given positions past the end here and its empty result means an empty view.
        const QString entry = list.entryAt(position + j);
        expected << (entry.isEmpty() ? QString() : m_state.ShowDir + entry);
    }
    QCOMPARE(stripFiles(), expected);
}

void TestMoose::questionsAnsweredNoChangeNothing_data()
{
    // insert selects the preview double click, otherwise the second strip view's; the rest is the
    // question expected.
    QTest::addColumn<bool>("insert");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");

    // Inserting asks with the critical icon and the title Slide Sorter.
    QTest::newRow("insert") << true << "Insert this Slide before Number 1?" << "Slide Sorter"
                            << int(DialogService::Icon::Critical);
    // Removing asks with the question icon and the title Delete Slide.
    QTest::newRow("remove") << false << "Remove this Slide?" << "Delete Slide"
                            << int(DialogService::Icon::Question);
}

void TestMoose::questionsAnsweredNoChangeNothing()
{
    QFETCH(bool, insert);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, icon);
    openShow(TestFiles::slideNames(3));
    pick(QStringLiteral("pick.png"));
    // No answer is queued, so the script's answer for an empty queue is taken; the checks below
    // expect it to leave the list alone.
    QTest::mouseDClick(control<ImageView>(insert ? MooseNames::Preview : MooseNames::StripViews[1]),
                       Qt::LeftButton);
    waitForCopies();

    QCOMPARE(m_dialogs.shown.size(), 1);
    const ScriptedDialogService::Shown &asked = m_dialogs.shown.first();
    QCOMPARE(asked.kind, ScriptedDialogService::Shown::Kind::Question);
    QCOMPARE(asked.text, text);
    QCOMPARE(asked.title, title);
    QCOMPARE(int(asked.icon), icon);
    // No is the default button in both questions.
    QVERIFY(!asked.yesIsDefault);
    QCOMPARE(m_editor->slides().entries(), TestFiles::slideNames(3));
    QCOMPARE(m_editor->slides().showChanged(), std::int16_t(0));
    // A declined insert also copies nothing into the show folder.
    QVERIFY(!QFile::exists(m_show->filePath("pick.png")));
}

void TestMoose::failedCopyIsToldAndTheSlideStillAdded()
{
    openShow(TestFiles::slideNames(2));
    // A file of the same name already sits in the show folder with known text.
    QVERIFY(TestFiles::write(m_show->filePath("pick.png"), "the slide already there"));
    pick(QStringLiteral("pick.png"));
    // The source is removed after picking, so the copy into the show folder cannot succeed.
    QVERIFY(QFile::remove(m_media->filePath("pick.png")));
    QTest::mouseClick(control<BevelButton>(MooseNames::AppendButton), Qt::LeftButton);
    waitForCopies();

    // The entry is added to the list even though the copy failed.
    QCOMPARE(m_editor->slides().entries().constLast(), QStringLiteral("pick.png"));
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown.first().kind, ScriptedDialogService::Shown::Kind::Message);
    // The one message names the source in native separator form; on failure its text is printed.
    QVERIFY2(m_dialogs.shown.first().text.contains(QDir::toNativeSeparators(m_media->filePath("pick.png"))),
             qPrintable(m_dialogs.shown.first().text));
    QCOMPARE(TestFiles::read(m_show->filePath("pick.png")), QByteArray("the slide already there"));
    // Four files remain: two slides, show.shw and the untouched pick.png, so the failed copy left
    // no extra file behind.
    QCOMPARE(QDir(m_show->path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

void TestMoose::pickFromTheShowFolderLeavesTheFileUntouched()
{
    // The show folder becomes the current folder, so the file list offers the slides themselves.
    QVERIFY(CurrentFolder::change(m_show->path()));
    openShow(TestFiles::slideNames(2));
    const QByteArray before = TestFiles::read(m_show->filePath("s1.png"));
    // Appending a file that already lives in the show folder needs no copy.
    appendPick(QStringLiteral("s1.png"));

    // The same name may appear twice in the list.
    QCOMPARE(m_editor->slides().entries(), (QStringList{"s1.png", "s2.png", "s1.png"}));
    QCOMPARE(TestFiles::read(m_show->filePath("s1.png")), before);
    // No overwrite question or error message is shown.
    QVERIFY(m_dialogs.shown.isEmpty());
}

void TestMoose::keys_data()
{
    // box is the control typed into; typed the keys; enlarged the expected enlarged-preview
    // requests; slides the count after; reachesTheBox whether the text reaches the name box.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("enlarged");
    QTest::addColumn<int>("slides");
    QTest::addColumn<bool>("reachesTheBox");

    // Lower-case s in the file list asks for the enlarged preview.
    QTest::newRow("s in the file list") << MooseNames::Files << "s" << 1 << 2 << false;
    // A space in the name box asks for it too and does not reach the box's text.
    QTest::newRow("space in the name box") << MooseNames::NameBox << " " << 1 << 2 << false;
    // Upper-case S is not the shortcut, so it is typed into the name box.
    QTest::newRow("upper-case S in the name box") << MooseNames::NameBox << "S" << 0 << 2 << true;
    // Enter in either control appends the pick, giving 3 slides.
    QTest::newRow("Enter in the file list") << MooseNames::Files << "\r" << 0 << 3 << false;
    QTest::newRow("Enter in the name box") << MooseNames::NameBox << "\r" << 0 << 3 << false;
    // A full stop neither enlarges, appends nor reaches the box.
    QTest::newRow("full stop") << MooseNames::NameBox << "." << 0 << 2 << false;
}

void TestMoose::keys()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, enlarged);
    QFETCH(int, slides);
    QFETCH(bool, reachesTheBox);
    openShow(TestFiles::slideNames(2));
    pick(QStringLiteral("pick.png"));
    QSignalSpy enlargedRequests(m_editor.get(), &Moose::enlargedPreviewRequested);
    // findChild is used rather than control because the row gives the name as a QString.
    QWidget *target = m_editor->findChild<QWidget *>(box);
    auto *name = control<QLineEdit>(MooseNames::NameBox);
    const QString nameBefore = name->text();

    // Enter is sent as a key press, since keyClicks types characters.
    if (typed == QLatin1String("\r"))
        QTest::keyClick(target, Qt::Key_Return);
    else
        QTest::keyClicks(target, typed);
    waitForCopies();

    QCOMPARE(enlargedRequests.count(), enlarged);
    QCOMPARE(m_editor->slides().count(), slides);
    // The name box text changes only for rows that reach it, and only when the typing was aimed at
    // the name box.
    QCOMPARE(name->text() != nameBefore, reachesTheBox && box == QLatin1String(MooseNames::NameBox));
}

void TestMoose::audioPickPlaysTheSound()
{
    // The upper-case extension checks that the sound list matches without regard to case.
    QVERIFY(TestFiles::write(m_media->filePath("breath.WAV"), SilentWave::bytes(2000)));
    openShow(TestFiles::slideNames(2));
    auto *files = control<QListWidget>(MooseNames::Files);
    // Ticking the audio box refills the file list with sounds only, leaving breath.WAV alone, and
    // shows the Del button.
    QTest::mouseClick(control<QCheckBox>(MooseNames::AudioBox), Qt::LeftButton);
    QCOMPARE(files->count(), 1);
    QVERIFY(control<QPushButton>(MooseNames::DetachButton)->isVisible());

    pick(QStringLiteral("breath.WAV"));
    // Picking a sound loads it into the player with its full media path.
    QCOMPARE(m_editor->soundPlayer().fileName(), m_media->filePath("breath.WAV"));
    // Playback starts asynchronously, so it is polled.
    QTRY_VERIFY(m_editor->soundPlayer().isPlaying());
    QCOMPARE(m_state.PickedFile, QStringLiteral("breath.WAV"));
    // With no slide chosen there is no slide to attach to, so the Add button is hidden.
    QVERIFY(!control<QPushButton>(MooseNames::AttachButton)->isVisible());

    // Choosing the first slide and picking again shows Add, captioned with that slide's name.
    QTest::mouseClick(control<ImageView>(MooseNames::StripViews[0]), Qt::LeftButton);
    pick(QStringLiteral("breath.WAV"));
    QCOMPARE(control<QPushButton>(MooseNames::AttachButton)->text(), QStringLiteral("Add to s1.png"));
    QVERIFY(control<QPushButton>(MooseNames::AttachButton)->isVisible());

    // Unticking the audio box stops the sound and brings back the picture list, pick.png included.
    QTest::mouseClick(control<QCheckBox>(MooseNames::AudioBox), Qt::LeftButton);
    QVERIFY(!m_editor->soundPlayer().isPlaying());
    QVERIFY(files->findItems(QStringLiteral("pick.png"), Qt::MatchExactly).size() == 1);
}

void TestMoose::moviesShowThePlaceholder()
{
    // Neither movie file is a real movie; only its extension matters for the placeholder.
    QVERIFY(TestFiles::write(m_media->filePath("clip.avi"), "not really a movie"));
    openShow({QStringLiteral("s1.png"), QStringLiteral("lung.AVI")});
    // Written after openShow, which had made lung.AVI a picture, so the show folder holds the fake
    // movie.
    QVERIFY(TestFiles::write(m_show->filePath("lung.AVI"), "not really a movie"));

    // A movie in the show is drawn as the placeholder picture.
    QCOMPARE(control<ImageView>(MooseNames::StripViews[1])->fileName(), Moose::moviePlaceholder());
    pick(QStringLiteral("clip.avi"));
    QCOMPARE(control<ImageView>(MooseNames::Preview)->fileName(), Moose::moviePlaceholder());
    // The placeholder is drawn, while PreviewMoviePath keeps the real file to play.
    QCOMPARE(m_state.PreviewMoviePath, m_media->filePath("clip.avi"));
    QCOMPARE(m_state.PickedFile, QStringLiteral("clip.avi"));
    // CurrentSlidePath holds the placeholder rather than the movie.
    QCOMPARE(m_state.CurrentSlidePath, Moose::moviePlaceholder());

    QTRY_VERIFY(control<ImageView>(MooseNames::StripViews[1])->isVisible());
    QTest::mouseClick(control<ImageView>(MooseNames::StripViews[1]), Qt::LeftButton);
    // Clicking the strip's movie moves PreviewMoviePath to the show folder's copy.
    QCOMPARE(m_state.PreviewMoviePath, m_state.ShowDir + QStringLiteral("lung.AVI"));
    QCOMPARE(control<ImageView>(MooseNames::Preview)->fileName(), Moose::moviePlaceholder());
}

void TestMoose::fileListMatchesPatternsCaseBlind()
{
    // Only the three picture extensions, in any case, should be listed; the hidden file and the
    // text file should not.
    for (const char *name : {"HEART.JPG", "Scan.Tga", ".hidden.jpg", "notes.txt", "chest.Bmp"})
        QVERIFY(TestFiles::write(m_media->filePath(name), "x"));
    // A folder named like a picture must not be listed.
    QVERIFY(QDir(m_media->path()).mkdir(QStringLiteral("folder.jpg")));
    // An empty show is enough; only the file list is checked.
    openShow({});

    QStringList listed;
    auto *files = control<QListWidget>(MooseNames::Files);
    for (int row = 0; row < files->count(); ++row)
        listed << files->item(row)->text();
    // Sorted without regard to case: chest, HEART, pick, Scan.
    QCOMPARE(listed, (QStringList{"chest.Bmp", "HEART.JPG", "pick.png", "Scan.Tga"}));
}

void TestMoose::droppedFilesAreAppendedInOrder()
{
    QVERIFY(TestFiles::writePicture(m_media->filePath("b.png")));
    QVERIFY(TestFiles::write(m_media->filePath("notes.txt"), "x"));
    openShow(TestFiles::slideNames(1));
    // Three files dropped in one go, one of them a text file.
    QVERIFY(EditorDriver::drop(*m_editor, {m_media->filePath("b.png"), m_media->filePath("notes.txt"),
                                           m_media->filePath("pick.png")}));
    waitForCopies();

    // A text slide, which the browser does not list, comes in by a drop.
    QCOMPARE(m_editor->slides().entries(), (QStringList{"s1.png", "b.png", "notes.txt", "pick.png"}));
    // Dropped files are copied into the show folder as append does.
    QVERIFY(QFile::exists(m_show->filePath("b.png")));
    QVERIFY(QFile::exists(m_show->filePath("notes.txt")));
}

void TestMoose::undoAndRedoTheListChanges()
{
    openShow(TestFiles::slideNames(7));
    appendPick(QStringLiteral("pick.png"));
    // Answers the remove question asked by the double click below.
    m_dialogs.questionAnswers.enqueue(true);
    // After appending to 7 slides the strip sits at 6, so the first view shows s7.png, which is
    // the slide removed.
    QTest::mouseDClick(control<ImageView>(MooseNames::StripViews[0]), Qt::LeftButton);
    const QStringList afterBoth = m_editor->slides().entries();
    auto *name = control<QLineEdit>(MooseNames::NameBox);
    // Undo and redo are window shortcuts, so the editor must be the active window before the keys
    // are sent.
    activateEditor();

    // Two undos reverse the removal and then the append.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_editor->slides().entries(), TestFiles::slideNames(7));
    QCOMPARE(control<QLabel>(MooseNames::RulerRight)->text(), QStringLiteral("7"));
    // Undoing back to the loaded list still leaves the show marked changed.
    QCOMPARE(m_editor->slides().showChanged(), std::int16_t(1));
    // Undoing the append does not delete the copied file.
    QVERIFY(QFile::exists(m_show->filePath("pick.png")));

    // Ctrl+Shift+Z redoes, once for each undone change.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_editor->slides().entries(), afterBoth);
    // Redo restores the position the append left: 6.
    QCOMPARE(m_editor->slides().position(), 6);
}

// Add copies the picked sound for the slide named in the name box, with
// the sound stopped and both buttons gone; Del removes that slide's
// attachments only.
void TestMoose::addAndDelWorkOnTheSlideInTheNameBox()
{
    QVERIFY(TestFiles::write(m_media->filePath("breath.wav"), SilentWave::bytes(2000)));
    openShow(TestFiles::slideNames(2));
    // A sound belonging to the other slide, which Del must leave.
    QVERIFY(TestFiles::write(m_show->filePath("s1.png.1"), "other slide's sound"));
    // The second slide is chosen first, so Add and Del work on s2.png.
    QTest::mouseClick(control<ImageView>(MooseNames::StripViews[1]), Qt::LeftButton);
    auto *audio = control<QCheckBox>(MooseNames::AudioBox);
    auto *add = control<QPushButton>(MooseNames::AttachButton);
    auto *del = control<QPushButton>(MooseNames::DetachButton);
    QTest::mouseClick(audio, Qt::LeftButton);
    pick(QStringLiteral("breath.wav"));
    QTRY_VERIFY(m_editor->soundPlayer().isPlaying());

    // The first free number is 1, so the sound is copied as s2.png.1.
    QTest::mouseClick(add, Qt::LeftButton);
    waitForCopies();
    QCOMPARE(TestFiles::read(m_show->filePath("s2.png.1")), SilentWave::bytes(2000));
    // The last message names the slot filled and its colour.
    QCOMPARE(m_dialogs.shown.constLast().text, QStringLiteral("Audio 1 (white)"));
    QVERIFY(!m_editor->soundPlayer().isPlaying());
    QVERIFY(!add->isVisible());
    QVERIFY(!del->isVisible());

    // Unticking and ticking the audio box again brings the Del button back.
    QTest::mouseClick(audio, Qt::LeftButton);
    QTest::mouseClick(audio, Qt::LeftButton);
    QVERIFY(del->isVisible());
    QTest::mouseClick(del, Qt::LeftButton);
    QVERIFY(!QFile::exists(m_show->filePath("s2.png.1")));
    QVERIFY(QFile::exists(m_show->filePath("s1.png.1")));
    QCOMPARE(m_dialogs.shown.constLast().text, QStringLiteral("Any Attached Audio Deleted on this Slide"));
}

void TestMoose::waysOut_data()
{
    // button is the control clicked; answer the reply to the save question; next the window
    // requested after, empty for none; tidied whether a Back copy exists; changedAfter the changed
    // mark left.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("tidied");
    QTest::addColumn<int>("changedAfter");

    // Save Show with Yes writes the list and clears the changed mark, keeping the editor open.
    QTest::newRow("Save Show, Yes") << MooseNames::SaveButton << true << "" << false << 0;
    // The tidy never moves what the editor's list names, saved or not. The
    // list still counts as changed, so leaving asks again.
    QTest::newRow("Save Show, No") << MooseNames::SaveButton << false << "" << false << 1;
    // Exit clears the changed mark whatever the answer and asks for the main window.
    QTest::newRow("Exit, Yes") << MooseNames::ExitButton << true << "main window" << false << 0;
    QTest::newRow("Exit, No") << MooseNames::ExitButton << false << "main window" << false << 0;
    // Slide Show and Preview both ask for the presentation.
    QTest::newRow("Slide Show, Yes") << MooseNames::SlideShowButton << true << "presentation" << false << 0;
    QTest::newRow("Preview, No") << MooseNames::PreviewButton << false << "presentation" << false << 0;
    // Credits keeps the changed mark under either answer.
    QTest::newRow("Credits, Yes") << MooseNames::CreditsButton << true << "credits" << false << 1;
    QTest::newRow("Credits, No") << MooseNames::CreditsButton << false << "credits" << false << 1;
}

// Each button asks to save the changed list, saves on Yes, tidies where it
// should, and a way out hides the editor and its companion and names the
// next window; Save Show leaves the editor open.
void TestMoose::waysOut()
{
    QFETCH(QString, button);
    QFETCH(bool, answer);
    QFETCH(QString, next);
    QFETCH(bool, tidied);
    QFETCH(int, changedAfter);
    openShow(TestFiles::slideNames(2));
    // The append marks the list changed, so each button asks to save.
    appendPick(QStringLiteral("pick.png"));
    // The append made slide 3 current: the start buttons first offer to
    // start there, answered No.
    const bool starts = next == QLatin1String("presentation");
    // The No to the start offer is queued before the save answer, matching the order the questions
    // come in.
    if (starts)
        m_dialogs.questionAnswers << false;
    QSignalSpy mainWindow(m_editor.get(), &Moose::mainWindowRequested);
    QSignalSpy presentation(m_editor.get(), &Moose::presentationRequested);
    QSignalSpy credits(m_editor.get(), &Moose::creditsRequested);
    // Queued last, so it answers the save question.
    m_dialogs.questionAnswers << answer;

    if (button == QLatin1String(MooseNames::CreditsButton)) {
        // Credits is a shape button rather than a bevel button, so it is pressed and released at
        // its centre.
        auto *shape = control<ShapeButton>(MooseNames::CreditsButton);
        QTest::mousePress(shape, Qt::LeftButton, {}, shape->rect().center());
        QTest::mouseRelease(shape, Qt::LeftButton, {}, shape->rect().center());
    } else {
        QTest::mouseClick(control<BevelButton>(button.toLatin1().constData()), Qt::LeftButton);
    }

    // Two boxes when the start offer came first, otherwise one; the save question is always last.
    QCOMPARE(m_dialogs.shown.size(), starts ? 2 : 1);
    QCOMPARE(m_dialogs.shown.constLast().text, QStringLiteral("Backup & Save the Present Show?"));
    const QStringList listed = ReadShowList(m_state.ShowFile);
    // Yes writes the list with pick.png; No leaves the file as openShow wrote it.
    QCOMPARE(listed, answer ? TestFiles::slideNames(2) << "pick.png" : TestFiles::slideNames(2));
    // Every row expects no Back copy of pick.png, since the list names it.
    QCOMPARE(QFile::exists(m_show->filePath("Back/pick.png")), tidied);
    QCOMPARE(mainWindow.count(), int(next == QLatin1String("main window")));
    QCOMPARE(presentation.count(), int(next == QLatin1String("presentation")));
    QCOMPARE(credits.count(), int(next == QLatin1String("credits")));
    // Only Save Show, whose next is empty, leaves the editor and its companion visible.
    QCOMPARE(m_editor->isVisible(), next.isEmpty());
    QCOMPARE(m_editor->companion().isVisible(), next.isEmpty());
    QCOMPARE(m_editor->slides().showChanged(), std::int16_t(changedAfter));
}

void TestMoose::notesBoxSavesToTheSlidesNotesFile_data()
{
    // savedBy is either another slide being chosen or the name of the button clicked.
    QTest::addColumn<QString>("savedBy");
    QTest::newRow("another slide chosen") << "another slide";
    QTest::newRow("Save Show") << MooseNames::SaveButton;
    QTest::newRow("Exit") << MooseNames::ExitButton;
}

void TestMoose::notesBoxSavesToTheSlidesNotesFile()
{
    QFETCH(QString, savedBy);
    openShow(TestFiles::slideNames(2));
    // The existing notes file has an upper-case name and a CRLF line end.
    QVERIFY(TestFiles::write(m_show->filePath("S1.PNG.notes"), "Listen\r\n"));
    auto *box = control<QPlainTextEdit>(MooseNames::NotesBox);
    // The notes box is disabled until a slide is chosen.
    QVERIFY(!box->isEnabled());

    QTest::mouseClick(control<ImageView>(MooseNames::StripViews[0]), Qt::LeftButton);
    QVERIFY(box->isEnabled());
    // Loading turns CRLF into a plain newline.
    QCOMPARE(box->toPlainText(), QStringLiteral("Listen\n"));
    // Ctrl+End puts the cursor after the loaded line before typing.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("to the heart"));

    // Answers No to the save-show question Save Show or Exit may ask; the notes are saved
    // regardless.
    m_dialogs.questionAnswers << false;
    if (savedBy == QLatin1String("another slide")) {
        QTest::mouseClick(control<ImageView>(MooseNames::StripViews[1]), Qt::LeftButton);
        // Choosing the other slide empties the box, since s2.png has no notes.
        QCOMPARE(box->toPlainText(), QString());
    } else {
        QTest::mouseClick(control<BevelButton>(savedBy.toLatin1().constData()), Qt::LeftButton);
    }
    // Written back with newline only, into the existing upper-case file.
    QCOMPARE(TestFiles::read(m_show->filePath("S1.PNG.notes")), QByteArray("Listen\nto the heart"));
    // No lower-case notes file is made beside it, and none for the slide that has no notes.
    QVERIFY(!QFile::exists(m_show->filePath("s1.png.notes")));
    QVERIFY(!QFile::exists(m_show->filePath("s2.png.notes")));
}

// s opens the picture at its own size with the editor hidden; space there
// brings the editor back with the strip hidden until the next tick.
void TestMoose::enlargedPreviewHandsTheEditorBack()
{
    openShow(TestFiles::slideNames(2));
    // The strip is visible first, so its hiding after the return is a real change.
    QTRY_VERIFY(control<ImageView>(MooseNames::StripViews[0])->isVisible());
    pick(QStringLiteral("pick.png"));
    QTest::keyClicks(control<QListWidget>(MooseNames::Files), QStringLiteral("s"));
    QPointer<EnlargedPreview> enlarged = m_editor->enlarger().enlargedPreview();
    QVERIFY(enlarged && enlarged->isVisible());
    // The enlarged window takes the picture's own pixel size.
    QCOMPARE(enlarged->size(), QSize(32, 24));
    QVERIFY(!m_editor->isVisible());

    QTest::keyClick(enlarged, Qt::Key_Space);
    QVERIFY(m_editor->isVisible());
    QVERIFY(!control<ImageView>(MooseNames::StripViews[0])->isVisible());
    QCOMPARE(m_editor->focusWidget(), control<QListWidget>(MooseNames::Files));
    // The return from the preview leaves ReturnFromPreview at zero.
    QCOMPARE(m_state.ReturnFromPreview, std::int16_t(0));
    QTRY_VERIFY(control<ImageView>(MooseNames::StripViews[0])->isVisible());
    // The enlarged preview is deleted later; the QPointer turns null once it is gone.
    QTRY_VERIFY(!enlarged);
}

void TestMoose::specialEffxGetsThePreviewsFile()
{
    // HomeDir ends in a separator so the program's path is built by concatenation.
    m_state.HomeDir = m_media->path() + QDir::separator();
    // Only the program's presence is needed; the launcher records rather than runs it.
    QVERIFY(TestFiles::write(m_state.HomeDir + "ArtZelk.exe", "x"));
    openShow(TestFiles::slideNames(1));
    pick(QStringLiteral("pick.png"));
    QTest::mouseClick(control<BevelButton>(MooseNames::EffectsButton), Qt::LeftButton);
    QCOMPARE(m_launcher.started.size(), 1);
    // The single argument is the picked file's ShortPath form.
    QCOMPARE(m_launcher.started.first().arguments, QStringList{ShortPath(m_media->filePath("pick.png"))});
}

// Moving the selection with the keys picks as a click does, so Enter
// appends what is selected.
void TestMoose::arrowKeyPickThenEnter()
{
    // b.png sorts before pick.png, so row 0 is b.png and Down selects pick.png.
    QVERIFY(TestFiles::writePicture(m_media->filePath("b.png"), Qt::blue));
    openShow(TestFiles::slideNames(2));
    auto *files = control<QListWidget>(MooseNames::Files);
    files->setFocus();
    files->setCurrentRow(0);
    QTest::keyClick(files, Qt::Key_Down);
    QCOMPARE(files->currentItem()->text(), QStringLiteral("pick.png"));
    // The selection change alone loads the preview and sets the pick.
    QCOMPARE(control<ImageView>(MooseNames::Preview)->fileName(), m_media->filePath("pick.png"));
    QCOMPARE(m_state.PickedFile, QStringLiteral("pick.png"));

    // Enter appends the selected file, which is the one picked.
    QTest::keyClick(files, Qt::Key_Return);
    waitForCopies();
    QCOMPARE(m_editor->slides().entries(), TestFiles::slideNames(2) << "pick.png");
}

// The pick is the file list's: a strip click leaves it, a refilled list
// drops it, and Enter without one does nothing.
void TestMoose::pickStaysWithTheFileList()
{
    QVERIFY(TestFiles::write(m_media->filePath("breath.wav"), SilentWave::bytes(2000)));
    openShow(TestFiles::slideNames(2));
    auto *files = control<QListWidget>(MooseNames::Files);
    // Enter with no file picked appends nothing.
    QTest::keyClick(files, Qt::Key_Return);
    waitForCopies();
    QCOMPARE(m_editor->slides().count(), 2);

    // A sound picked before the slide is chosen attaches to it.
    QTest::mouseClick(control<QCheckBox>(MooseNames::AudioBox), Qt::LeftButton);
    pick(QStringLiteral("breath.wav"));
    QTest::mouseClick(control<ImageView>(MooseNames::StripViews[0]), Qt::LeftButton);
    // attachPick is called on the editor directly, adding to the slide chosen after the pick.
    m_editor->editor().attachPick();
    waitForCopies();
    QCOMPARE(TestFiles::read(m_show->filePath("s1.png.1")), SilentWave::bytes(2000));

    QTest::mouseClick(control<QCheckBox>(MooseNames::AudioBox), Qt::LeftButton);
    pick(QStringLiteral("pick.png"));
    // Pointing the folder list elsewhere refills the file list, which drops the pick.
    control<FolderList>(MooseNames::Folders)->setPath(m_show->path());
    // Enter now finds no pick and appends nothing.
    QTest::keyClick(files, Qt::Key_Return);
    waitForCopies();
    QCOMPARE(m_editor->slides().count(), 2);
    QCOMPARE(m_editor->editor().pick(), QString());
}

// A thumbnail dragged onto another moves its slide there, marked changed
// and undoable.
void TestMoose::thumbnailDraggedMovesItsSlide()
{
    openShow(TestFiles::slideNames(4));
    ImageView *onto = control<ImageView>(MooseNames::StripViews[2]);
    // Dragging view 0 onto view 2 takes s1 out and puts it at index 2; s2 and s3 move up one.
    dragThumbnail(0, 2);

    QCOMPARE(m_editor->slides().entries(), (QStringList{"s2.png", "s3.png", "s1.png", "s4.png"}));
    // Only the first four views are compared; the fifth is empty with four slides.
    QCOMPARE(stripFiles().mid(0, 4), (QStringList{m_state.ShowDir + "s2.png", m_state.ShowDir + "s3.png",
                                                  m_state.ShowDir + "s1.png", m_state.ShowDir + "s4.png"}));
    QCOMPARE(m_editor->slides().showChanged(), std::int16_t(1));
    // Undo needs the editor active, as in undoAndRedoTheListChanges.
    activateEditor();
    QTest::keyClick(control<QLineEdit>(MooseNames::NameBox), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_editor->slides().entries(), TestFiles::slideNames(4));

    // A press and release without a drag is a click, not a move.
    QTest::mouseClick(onto, Qt::LeftButton);
    QCOMPARE(m_editor->slides().entries(), TestFiles::slideNames(4));
    QCOMPARE(control<QLabel>(MooseNames::NumberBox)->text(), QStringLiteral("3"));
}

// The wheel turned while the button is held scrolls the strip under the
// drag: the slide pressed on moves, onto the slide now under the pointer.
void TestMoose::thumbnailDraggedWhileScrollingMovesThePressedSlide()
{
    openShow(TestFiles::slideNames(8));
    ImageView *from = control<ImageView>(MooseNames::StripViews[0]);
    dragThumbnail(0, 2, [this, from] {
        // One wheel notch down, angle delta -120, sent while the button is held.
        QWheelEvent wheel(from->rect().center(), from->mapToGlobal(from->rect().center()), {}, {0, -120},
                          Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(from, &wheel);
        // The strip moved one slide, so view 2 now shows s4.png.
        QCOMPARE(m_editor->slides().position(), 1);
    });

    // s1 was taken out and put at index 3, where s4 was under the pointer.
    QCOMPARE(m_editor->slides().entries(),
             (QStringList{"s2.png", "s3.png", "s4.png", "s1.png", "s5.png", "s6.png", "s7.png", "s8.png"}));
}

// A folder where the notes file would go stands for a show folder that
// cannot be written: the notes typed stay in the box, named as those of
// their slide, and the editor stays open until the lecturer agrees to leave
// them.
void TestMoose::notesThatCannotBeSavedStayInTheBox()
{
    openShow(TestFiles::slideNames(2));
    // A folder with the notes file's name makes writing s1.png's notes fail.
    QVERIFY(QDir(m_show->path()).mkdir("s1.png.notes"));
    auto *box = control<QPlainTextEdit>(MooseNames::NotesBox);
    auto *caption = control<QLabel>(MooseNames::NotesCaption);
    QSignalSpy mainWindow(m_editor.get(), &Moose::mainWindowRequested);
    QTest::mouseClick(control<ImageView>(MooseNames::StripViews[0]), Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("Listen"));

    // Moving to s2.png tries to save; the typed text stays and the caption names the slide it
    // belongs to.
    QTest::mouseClick(control<ImageView>(MooseNames::StripViews[1]), Qt::LeftButton);
    QCOMPARE(control<QLabel>(MooseNames::NumberBox)->text(), QStringLiteral("2"));
    QCOMPARE(box->toPlainText(), QStringLiteral("Listen"));
    QCOMPARE(caption->text(), QStringLiteral("Notes of s1.png, not saved"));
    QCOMPARE(m_dialogs.shown.size(), 1);
    // The failed save is reported once, with the critical icon.
    QCOMPARE(m_dialogs.shown.first().icon, DialogService::Icon::Critical);
    QTest::mouseClick(control<ImageView>(MooseNames::StripViews[0]), Qt::LeftButton);
    // Back on s1.png the notes belong to the slide shown, so the caption returns to Notes.
    QCOMPARE(caption->text(), QStringLiteral("Notes"));

    // No to leaving the unsaved notes keeps the editor open with the text in the box.
    m_dialogs.questionAnswers << false;
    QTest::mouseClick(control<BevelButton>(MooseNames::ExitButton), Qt::LeftButton);
    QVERIFY(m_editor->isVisible());
    QCOMPARE(mainWindow.size(), 0);
    QCOMPARE(box->toPlainText(), QStringLiteral("Listen"));

    // Yes lets Exit go on and ask for the main window.
    m_dialogs.questionAnswers << true;
    QTest::mouseClick(control<BevelButton>(MooseNames::ExitButton), Qt::LeftButton);
    QCOMPARE(mainWindow.size(), 1);
}

// Each thumbnail marks the attachments its slide has, in the key's
// colours; a click on a mark plays that attachment.
void TestMoose::attachmentMarksShowAndPlay()
{
    QVERIFY(TestFiles::write(m_media->filePath("breath.wav"), SilentWave::bytes(2000)));
    QVERIFY(TestFiles::writePicture(m_show->filePath("s2.png")));
    // An upper-case name in slot 3 of s2.png; marks match it regardless of case.
    QVERIFY(TestFiles::write(m_show->filePath("S2.PNG.3"), SilentWave::bytes(2000)));
    openShow(TestFiles::slideNames(2));
    // Builds a four-character string for a strip view: the slot number where that mark shows, a
    // dash where not.
    const auto marks = [this](int view) {
        QString shown;
        for (int n = 1; n <= 4; ++n) {
            const auto *mark = m_editor->findChild<QLabel *>(
                QStringLiteral("%1_Audio%2").arg(MooseNames::StripViews[view]).arg(n));
            // isVisibleTo checks the mark against its parent, so the answer does not depend on the
            // window being shown yet.
            shown += mark->isVisibleTo(mark->parentWidget()) ? QString::number(n) : QStringLiteral("-");
        }
        return shown;
    };
    QCOMPARE(marks(0), QStringLiteral("----"));
    // Only slot 3 shows for s2.png; s1.png has none.
    QCOMPARE(marks(1), QStringLiteral("--3-"));

    QTest::mouseClick(control<ImageView>(MooseNames::StripViews[1]), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(MooseNames::AudioBox), Qt::LeftButton);
    pick(QStringLiteral("breath.wav"));
    // The sound takes the first free slot, 1, so slots 1 and 3 show.
    QTest::mouseClick(control<QPushButton>(MooseNames::AttachButton), Qt::LeftButton);
    waitForCopies();
    QCOMPARE(marks(1), QStringLiteral("1-3-"));

    // The name is used as it stands: the third mark of a strip view.
    auto *third = m_editor->findChild<QLabel *>(QStringLiteral("FXImage3_Audio3"));
    QTRY_VERIFY(third->isVisible());
    QTest::mouseClick(third, Qt::LeftButton);
    QCOMPARE(m_editor->soundPlayer().fileName(), m_state.ShowDir + "S2.PNG.3");
    QTRY_VERIFY(m_editor->soundPlayer().isPlaying());
    // The click played the sound; it did not choose the slide anew.
    QCOMPARE(control<QLabel>(MooseNames::NumberBox)->text(), QStringLiteral("2"));
}

void TestMoose::onlyTheWindowItselfEnlarges_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("enlarged");
    QTest::newRow("the window") << "" << 1;
    QTest::newRow("the hint") << MooseNames::EnlargeHintText << 1;
    QTest::newRow("Save Show's caption") << "Label3" << 0;
    QTest::newRow("the number box") << MooseNames::NumberBox << 0;
    QTest::newRow("the ruler") << MooseNames::RulerRight << 0;
}

void TestMoose::onlyTheWindowItselfEnlarges()
{
    QFETCH(QString, clicked);
    QFETCH(int, enlarged);
    openShow(TestFiles::slideNames(2));
    pick(QStringLiteral("pick.png"));
    QSignalSpy requests(m_editor.get(), &Moose::enlargedPreviewRequested);
    // An empty name means the editor's own area, at a point checked to have no child widget.
    if (clicked.isEmpty()) {
        QVERIFY(!m_editor->childAt(2, 2));
        QTest::mouseClick(m_editor.get(), Qt::LeftButton, {}, QPoint(2, 2));
    } else {
        // Clicking a child, even a label or a ruler, is checked against the expected count of
        // requests.
        QTest::mouseClick(control<QWidget>(clicked.toLatin1().constData()), Qt::LeftButton);
    }
    QCOMPARE(requests.count(), enlarged);
}

// Comma covers the screen with the backdrop's picture, above the editor;
// full stop puts it back beneath every window.
void TestMoose::commaCoversTheScreenAndFullStopUncovers()
{
    openShow(TestFiles::slideNames(2));
    // The backdrop's picture label, found by its object name.
    auto *picture = m_backdrop->findChild<QLabel *>(QStringLiteral("Picture1"));
    QTest::keyClicks(control<QLineEdit>(MooseNames::NameBox), QStringLiteral(","));
    QVERIFY(picture->isVisible());
    // The shown label carries a picture.
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(m_backdrop->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!m_backdrop->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));

    QTest::keyClicks(control<QLineEdit>(MooseNames::NameBox), QStringLiteral("."));
    QVERIFY(!picture->isVisible());
    QVERIFY(m_backdrop->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    // Full stop hides the picture but the backdrop itself stays shown.
    QVERIFY(m_backdrop->isVisible());
}

void TestMoose::closedByTheWindowManagerLeavesAsExitDoes()
{
    openShow(TestFiles::slideNames(2));
    // The append marks the list changed, so closing asks to save.
    appendPick(QStringLiteral("pick.png"));
    QSignalSpy mainWindow(m_editor.get(), &Moose::mainWindowRequested);
    m_dialogs.questionAnswers << true;
    // close() goes the way a window manager's close does.
    m_editor->close();

    QCOMPARE(m_dialogs.shown.constLast().text, QStringLiteral("Backup & Save the Present Show?"));
    QCOMPARE(ReadShowList(m_state.ShowFile), TestFiles::slideNames(2) << "pick.png");
    QCOMPARE(mainWindow.count(), 1);
    QVERIFY(!m_editor->isVisible());
}

// A broad black band across the middle of the first slide, kept beside it.
void TestMoose::keptDrawingShowsOnTheThumbnailAndThePreview()
{
    // The stroke runs from x 0 to x 1 at half height with width 0.2, kept in s1.png's ink file.
    QVERIFY(InkFile::write(m_show->filePath("s1.png.ink"),
                           {InkStroke{Qt::black, 0.2, 1000, QPolygonF{{0.0, 0.5}, {1.0, 0.5}}}}));
    openShow(TestFiles::slideNames(2));
    const auto blackAtCentre = [](ImageView *view) {
        // Grabs the view as drawn and tests its centre pixel for exact black.
        return view->grab().toImage().pixelColor(view->rect().center()) == QColor(Qt::black);
    };
    ImageView *drawn = control<ImageView>(MooseNames::StripViews[0]);
    ImageView *plain = control<ImageView>(MooseNames::StripViews[1]);
    QTRY_VERIFY(drawn->isVisible() && plain->isVisible());
    // The thumbnail is drawn asynchronously, so the drawn view is polled; the plain one never goes
    // black.
    QTRY_VERIFY(blackAtCentre(drawn));
    QVERIFY(!blackAtCentre(plain));

    QTest::mouseClick(drawn, Qt::LeftButton);
    ImageView *preview = control<ImageView>(MooseNames::Preview);
    QCOMPARE(preview->fileName(), m_state.ShowDir + "s1.png");
    // The preview draws the kept ink when it shows s1.png.
    QTRY_VERIFY(blackAtCentre(preview));
    QTest::mouseClick(plain, Qt::LeftButton);
    QCOMPARE(preview->fileName(), m_state.ShowDir + "s2.png");
    // After s2.png is chosen the band must leave the preview.
    QTRY_VERIFY(!blackAtCentre(preview));
}

void TestMoose::keptDrawingLiesOnEveryPictureKind_data()
{
    // Adds a name and a quarters column, one row per picture kind, from MediaKinds.
    MediaKinds::addPictureNameRows();
}

// A magenta spot kept on the middle of each picture kind lies there in
// the preview, the picture upright in its colours around it; over a
// picture that cannot be read the drawing still shows, on the whole
// preview.
void TestMoose::keptDrawingLiesOnEveryPictureKind()
{
    QFETCH(QString, name);
    QFETCH(MediaKinds::Quarters, quarters);
    QVERIFY(QFile::copy(MediaKinds::picturePath(name), m_show->filePath(name)));
    const QColor ink(255, 0, 255);
    // A short magenta stroke straddling the middle, from x 0.49 to 0.51 at half height.
    QVERIFY(InkFile::write(m_show->filePath(name + ".ink"),
                           {InkStroke{ink, 0.08, 1000, QPolygonF{{0.49, 0.5}, {0.51, 0.5}}}}));
    // The drawn picture comes first so the first strip view shows it.
    openShow({name, "s2.png"});
    QTest::mouseClick(control<ImageView>(MooseNames::StripViews[0]), Qt::LeftButton);
    ImageView *preview = control<ImageView>(MooseNames::Preview);
    QCOMPARE(preview->fileName(), m_state.ShowDir + name);
    const bool readable = quarters != MediaKinds::Quarters::Unreadable;
    // Waits until loading ends; a width of 64 must match whether the kind is readable.
    QTRY_VERIFY(!preview->isLoading() && (preview->pictureWidth() == 64) == readable);
    const QRectF whole(preview->rect());
    // A readable picture is a 4:3 area fitted inside the preview: a 200 by 100 preview gives about
    // 133.3 by 100, centred. An unreadable one uses the whole preview.
    const QSizeF shown = readable ? QSizeF(4, 3).scaled(whole.size(), Qt::KeepAspectRatio) : whole.size();
    const QRectF picture(whole.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
    const QImage seen = preview->grab().toImage();
    // The ink lies at the centre of the picture area, whichever area applies.
    QCOMPARE(seen.pixelColor(picture.center().toPoint()), ink);
    if (readable) {
        // Checks each quarter of the picture area against the colours expected for the row; the
        // message says which differs.
        const QString mismatch = MediaKinds::mismatch(seen, picture, quarters);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

// Creates the application the widgets need and runs every test slot in order.
QTEST_MAIN(TestMoose)
#include "tst_moose.moc"
