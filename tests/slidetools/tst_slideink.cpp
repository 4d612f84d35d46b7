/*
 * Drives the slide ink tool through a PresentationFixture. Keys on the picture window choose the
 * pen, the pointer, the colour and the width. Synthetic mouse events draw strokes on the image
 * view or on the presenter's current-slide label. The tests then read SlideInk's stroke list for
 * each slide and sample grabbed window pixels for red ink. Positions are kept as fractions of the
 * slide, with 0.5 for the middle. Other tests print to PDF and render the page with pdftoppm, undo
 * with Ctrl+Z, and check the ink file kept beside a picture across two lectures and when it cannot
 * be read.
 */
#include "presentation/presentationfixture.h"

#include "pictures/imageview.h"
#include "presenterview/presenter.h"
#include "presenterview/presenternames.h"
#include "show/inkfile.h"
#include "slidewindows/picturewindow.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>

namespace {

// Fills in both the local point and its global equivalent. sendEvent delivers the event
// synchronously, so the widget has handled it before the test goes on. button is the button that
// changed; buttons are those held after the event.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A stroke with the left button from one point to another.
void drawStroke(QWidget *widget, const QPoint &from, const QPoint &to)
{
    // A press, eight moves and a release, like a real drag. The moves name no changed button but
    // report the left button as held. The press plus eight moves gives the nine stroke points that
    // penDrawsKeepsEachSlidesDrawingAndClears expects.
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // For example, from (100,50) to (300,50) the offset is (200,0), so step 1 lands on (125,50)
    // and step 8 lands exactly on 'to'.
    for (int step = 1; step <= 8; ++step)
        sendMouse(widget, QEvent::MouseMove, from + (to - from) * step / 8, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The thresholds are loose so that antialiased or scaled ink still counts as red. White fails
// because its green and blue are above 80.
bool isInkRed(const QColor &colour)
{
    return colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
}

// Compares each channel within 23 and ignores alpha. A blended highlighter pixel can differ by a
// few levels from the colour the test computes.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

} // namespace

// The lecturer's pen and pointer: strokes kept per slide for the length of
// the presentation, cleared on request, shown on the projector when drawn
// on the presenter view, and printed with the slide.
class TestSlideInk : public QObject
{
    Q_OBJECT

private slots:
    void penDrawsKeepsEachSlidesDrawingAndClears();
    void pointerIsARedDotInPlaceOfTheArrow();
    void drawingOnThePresenterViewShowsOnTheSlide();
    void printsTheSlideWithItsDrawing();
    void keysChooseThePen_data();
    void keysChooseThePen();
    void ctrlZTakesBackTheLastStroke();
    void drawingsLastFromOneLectureToTheNext_data();
    void drawingsLastFromOneLectureToTheNext();
    void anUnreadableDrawingIsLeftAsItIs();
};

void TestSlideInk::penDrawsKeepsEachSlidesDrawingAndClears()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::white), show.addPicture("b.png", Qt::white)});
    PictureWindow &window = show.presentation->pictureWindow();
    ImageView &view = window.view();
    SlideInk &ink = show.presentation->ink();
    // Remembers the toolbar flag so the test can prove that drawing with the left button did not
    // toggle it.
    const int toolbarHidden = show.state.ToolbarHidden;

    // D takes up the pen, and the view switches to a cross cursor.
    QTest::keyClick(&window, Qt::Key_D);
    QCOMPARE(ink.tool(), SlideInk::Tool::Pen);
    QCOMPARE(view.cursor().shape(), Qt::CrossCursor);
    const QPoint from(view.width() / 4, view.height() / 2);
    const QPoint to(view.width() * 3 / 4, view.height() / 2);
    drawStroke(&view, from, to);
    // strokes() is indexed by slide number, and 0 is the first picture.
    QCOMPARE(ink.strokes(0).size(), 1);
    QCOMPARE(ink.strokes(0).first().points.size(), 9);
    // The left button drew rather than showing or hiding the toolbar.
    QCOMPARE(show.state.ToolbarHidden, toolbarHidden);
    // view.geometry() is in window coordinates, which is what the window grab uses. The stroke
    // from a quarter to three quarters of the view at half height crosses this point.
    const QPoint middle = view.geometry().center();
    QVERIFY(isInkRed(window.grab().toImage().pixelColor(middle)));

    // Space moves to slide 1, which has its own empty list, and slide 0's ink must leave the
    // screen.
    QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(ink.strokes(1).isEmpty());
    QVERIFY(!isInkRed(window.grab().toImage().pixelColor(middle)));
    // Backspace returns to slide 0, whose stroke was kept and is drawn again.
    QTest::keyClick(&window, Qt::Key_Backspace);
    QCOMPARE(ink.strokes(0).size(), 1);
    QVERIFY(isInkRed(window.grab().toImage().pixelColor(middle)));

    // E erases the strokes of the slide on screen.
    QTest::keyClick(&window, Qt::Key_E);
    QVERIFY(ink.strokes(0).isEmpty());
    QVERIFY(!isInkRed(window.grab().toImage().pixelColor(middle)));

    // Putting the pen down gives the left button back to the toolbar.
    QTest::keyClick(&window, Qt::Key_D, Qt::ShiftModifier);
    QCOMPARE(ink.tool(), SlideInk::Tool::None);
    QTest::mouseClick(&view, Qt::LeftButton);
    // With no tool, a left click flips ToolbarHidden between 0 and 1.
    QCOMPARE(show.state.ToolbarHidden, toolbarHidden == 1 ? 0 : 1);
}

void TestSlideInk::pointerIsARedDotInPlaceOfTheArrow()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::white)});
    PictureWindow &window = show.presentation->pictureWindow();
    ImageView &view = window.view();
    SlideInk &ink = show.presentation->ink();
    QTest::keyClick(&window, Qt::Key_L);
    QCOMPARE(ink.tool(), SlideInk::Tool::Pointer);
    // The pointer replaces the mouse cursor, so the cursor is blanked.
    QCOMPARE(view.cursor().shape(), Qt::BlankCursor);
    const QPoint centre = view.rect().center();
    // A move with no button held is enough to place the pointer; no press is needed.
    sendMouse(&view, QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
    QVERIFY(ink.pointer());
    // The pointer position is a fraction of the view, so the centre reads about (0.5, 0.5).
    QVERIFY(qAbs(ink.pointer()->x() - 0.5) < 0.02 && qAbs(ink.pointer()->y() - 0.5) < 0.02);
    QVERIFY(isInkRed(window.grab().toImage().pixelColor(view.geometry().center())));
    QVERIFY(ink.strokes(0).isEmpty());

    // A second L turns the pointer off, removes the red dot and restores the arrow cursor.
    QTest::keyClick(&window, Qt::Key_L);
    QCOMPARE(ink.tool(), SlideInk::Tool::None);
    QVERIFY(!ink.pointer());
    QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!isInkRed(window.grab().toImage().pixelColor(view.geometry().center())));
}

void TestSlideInk::drawingOnThePresenterViewShowsOnTheSlide()
{
    PresentationFixture show;
    // Sets the starter's display so that a presenter view exists on the primary screen. This has
    // to happen before start.
    show.starter.setDisplay(false, nullptr, QGuiApplication::primaryScreen());
    show.start({show.addPicture("a.png", Qt::white, QSize(400, 300))});
    Presenter *presenter = show.starter.presenter();
    QVERIFY(presenter);
    auto *current = presenter->findChild<QLabel *>(PresenterNames::CurrentSlide);
    // Waits until the label shows the slide, so that the stroke lands on the picture.
    QTRY_VERIFY(!current->pixmap().isNull());

    // Keys go to the presenter here, and D takes up the pen there as well.
    QTest::keyClick(presenter, Qt::Key_D);
    const QPoint middle = current->rect().center();
    drawStroke(current, middle - QPoint(40, 0), middle + QPoint(40, 0));
    const QList<InkStroke> strokes = show.presentation->ink().strokes(0);
    QCOMPARE(strokes.size(), 1);
    // The stroke is stored in the presentation's shared SlideInk for slide 0. Its y of 0.5 shows
    // that label coordinates were mapped to slide fractions.
    QVERIFY(qAbs(strokes.first().points.first().y() - 0.5) < 0.02);
    QVERIFY(isInkRed(current->grab().toImage().pixelColor(middle)));
    PictureWindow &window = show.presentation->pictureWindow();
    // The same stroke is drawn on the audience's picture window too.
    QVERIFY(isInkRed(window.grab().toImage().pixelColor(window.view().geometry().center())));
}

void TestSlideInk::printsTheSlideWithItsDrawing()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::white)});
    PictureWindow &window = show.presentation->pictureWindow();
    ImageView &view = window.view();
    QTest::keyClick(&window, Qt::Key_D);
    drawStroke(&view, QPoint(view.width() / 8, view.height() / 2), QPoint(view.width() * 7 / 8, view.height() / 2));
    const QString pdf = show.state.ShowDir + "page.pdf";
    // With an output file name ending in .pdf, the printer writes a PDF instead of using a device.
    window.printer().setOutputFileName(pdf);
    QTest::keyClick(&window, Qt::Key_P);
    // No dialog means that printing reported no error.
    QVERIFY(show.dialogs.shown.isEmpty());

    QProcess render;
    // pdftoppm renders the page at 30 dpi. -singlefile names the result page.png, without a page
    // number.
    render.start("pdftoppm", {"-png", "-r", "30", "-singlefile", pdf, show.state.ShowDir + "page"});
    QVERIFY(render.waitForFinished(30000));
    const QImage page(show.state.ShowDir + "page.png");
    QVERIFY(!page.isNull());
    int red = 0;
    // Only the upper half of the page is scanned, because the slide stands there.
    for (int y = 0; y < page.height() / 2; ++y) {
        for (int x = 0; x < page.width(); ++x)
            red += isInkRed(page.pixelColor(x, y)) ? 1 : 0;
    }
    // A line across the slide, in the upper half of the page where the
    // slide stands.
    QVERIFY2(red > page.width() / 8, qPrintable(QString::number(red)));
}

void TestSlideInk::keysChooseThePen_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("width");
    using K = QList<int>;
    // Expected widths come from widthOf rather than fixed numbers. The rows expect the thin red
    // width for blue and green too, and three times it for the highlighter.
    const qreal thin = SlideInk::widthOf(SlideInk::Colour::Red, false);
    const qreal thick = SlideInk::widthOf(SlideInk::Colour::Red, true);
    QTest::newRow("the pen") << K{Qt::Key_D} << QColor(Qt::red) << thin;
    // Starting with no tool, C both takes up the pen and moves on from red.
    QTest::newRow("next colour takes up the pen") << K{Qt::Key_C} << QColor(0, 64, 255) << thin;
    QTest::newRow("green") << K{Qt::Key_C, Qt::Key_C} << QColor(0, 160, 0) << thin;
    // The colour cycle is red, (0,64,255), (0,160,0), black, the half-transparent highlighter,
    // then red again. T switches to the thick width.
    QTest::newRow("black, thick") << K{Qt::Key_C, Qt::Key_C, Qt::Key_C, Qt::Key_T} << QColor(Qt::black) << thick;
    QTest::newRow("highlighter at half opacity, broad")
        << K{Qt::Key_C, Qt::Key_C, Qt::Key_C, Qt::Key_C} << QColor(255, 255, 0, 128) << thin * 3;
    // K(5, Qt::Key_C) is a list of five C presses, which is one full turn of the cycle back to
    // red.
    QTest::newRow("after the highlighter red again") << K(5, Qt::Key_C) << QColor(Qt::red) << thin;
    // T alone also takes up the pen; a second T returns to the thin width.
    QTest::newRow("thick and back") << K{Qt::Key_T, Qt::Key_T} << QColor(Qt::red) << thin;
}

void TestSlideInk::keysChooseThePen()
{
    QFETCH(QList<int>, keys);
    QFETCH(QColor, colour);
    QFETCH(qreal, width);
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::white)});
    PictureWindow &window = show.presentation->pictureWindow();
    ImageView &view = window.view();
    // Waits until the picture is shown at 320 pixels wide, so the stroke and the pixel sample fall
    // on it.
    QTRY_COMPARE(view.pictureWidth(), 320);
    for (int key : std::as_const(keys))
        QTest::keyClick(&window, Qt::Key(key));
    // Whatever the keys were, the pen must be in hand afterwards.
    QCOMPARE(show.presentation->ink().tool(), SlideInk::Tool::Pen);
    drawStroke(&view, QPoint(view.width() / 4, view.height() / 2), QPoint(view.width() * 3 / 4, view.height() / 2));

    const QList<InkStroke> strokes = show.presentation->ink().strokes(0);
    QCOMPARE(strokes.size(), 1);
    QCOMPARE(strokes.first().colour, colour);
    QCOMPARE(strokes.first().width, width);
    // Over the white slide; the highlighter lets half the white through.
    const QColor expected = colour.alpha() == 255 ? colour : QColor(255, 255, 127);
    // QTRY allows for a late repaint. The failure message prints the colour actually found.
    QTRY_VERIFY2(near(window.grab().toImage().pixelColor(view.geometry().center()), expected),
                 qPrintable(window.grab().toImage().pixelColor(view.geometry().center()).name()));
}

void TestSlideInk::ctrlZTakesBackTheLastStroke()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::white)});
    PictureWindow &window = show.presentation->pictureWindow();
    ImageView &view = window.view();
    SlideInk &ink = show.presentation->ink();
    QTest::keyClick(&window, Qt::Key_D);
    drawStroke(&view, QPoint(10, 10), QPoint(40, 10));
    QTest::keyClick(&window, Qt::Key_C);
    drawStroke(&view, QPoint(10, 30), QPoint(40, 30));
    // Sent as a raw key event whose text is the control character that Ctrl+Z types. The shortcut
    // is then recognised with both the key and the text present.
    const auto ctrlZ = [&window] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1a)));
        QApplication::sendEvent(&window, &press);
    };

    // Undo removes the latest stroke, drawn after C in the next colour, and leaves the red one.
    ctrlZ();
    QCOMPARE(ink.strokes(0).size(), 1);
    QCOMPARE(ink.strokes(0).first().colour, QColor(Qt::red));
    ctrlZ();
    // A third undo on an empty list must do nothing and must raise no dialog.
    ctrlZ();
    QVERIFY(ink.strokes(0).isEmpty());
    QVERIFY(show.dialogs.shown.isEmpty());
}

void TestSlideInk::drawingsLastFromOneLectureToTheNext_data()
{
    QTest::addColumn<InkKeeper::Start>("secondLecture");
    QTest::newRow("kept") << InkKeeper::Start::Keep;
    QTest::newRow("started clean") << InkKeeper::Start::Clean;
}

// A drawing on the second slide is kept beside it; the next lecture shows
// it again, or starts clean and leaves it on disk as it was.
void TestSlideInk::drawingsLastFromOneLectureToTheNext()
{
    QFETCH(InkKeeper::Start, secondLecture);
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::white), show.addPicture("b.png", Qt::white)});
    // Draws on slide 1, b.png, so the file name below can be checked against the right picture.
    show.presentation->next();
    PictureWindow &window = show.presentation->pictureWindow();
    QTest::keyClick(&window, Qt::Key_D);
    drawStroke(&window.view(), QPoint(10, 10), QPoint(60, 40));
    // The ink file is the picture's file name with ".ink" appended, in ShowDir.
    const QString inkPath = show.state.ShowDir + "b.png.ink";
    // Read straight after drawing: the stroke reaches the file without any explicit save.
    const InkFile::Contents kept = InkFile::read(inkPath);
    QVERIFY2(kept.ok(), qPrintable(kept.error));
    // Kept to seven significant digits: the same strokes, written out again.
    QCOMPARE(InkFile::encode(kept.strokes), InkFile::encode(show.presentation->ink().strokes(1)));
    QVERIFY(kept.strokes.first().drawnAtMs >= 0);
    // A slide with no drawing gets no ink file.
    QVERIFY(!QFile::exists(show.state.ShowDir + "a.png.ink"));
    // Keeps the bytes on disk to compare with after the second lecture starts clean.
    const QByteArray onDisk = TestFiles::read(inkPath);
    show.presentation->leave();

    show.starter.setInkStart(secondLecture);
    show.starter.start(false);
    // The starter builds a new presentation, so the fixture's pointer has to be taken again.
    show.presentation = show.starter.presentation();
    // Even in Keep mode slide 1 is still empty here; its ink appears only once that slide is
    // reached.
    QVERIFY(show.presentation->ink().strokes(1).isEmpty());
    show.presentation->next();
    SlideInk &ink = show.presentation->ink();
    QCOMPARE(ink.strokes(1), secondLecture == InkKeeper::Start::Keep ? kept.strokes : QList<InkStroke>());
    // E clears slide 1. In Keep mode this removes the file; in Clean mode the file stays as it
    // was.
    QTest::keyClick(&show.presentation->pictureWindow(), Qt::Key_E);
    QCOMPARE(QFile::exists(inkPath), secondLecture == InkKeeper::Start::Clean);
    if (secondLecture == InkKeeper::Start::Clean)
        QCOMPARE(TestFiles::read(inkPath), onDisk);
    QVERIFY(show.dialogs.shown.isEmpty());
}

void TestSlideInk::anUnreadableDrawingIsLeftAsItIs()
{
    PresentationFixture show;
    // Contents that InkFile cannot read.
    const QByteArray damaged("voskhorn-ink 1\nstroke #ff0000 0.004 10 0.1,");
    // The name differs in case from a.png, yet the start reports this file, so it is matched to
    // that picture.
    show.writeFile(show.state.ShowDir + "A.PNG.ink", damaged);
    show.start({show.addPicture("a.png", Qt::white)});
    // Exactly one dialog at start, naming the file.
    QCOMPARE(show.dialogs.shown.size(), 1);
    QVERIFY2(show.dialogs.shown.first().text.contains("A.PNG.ink"), qPrintable(show.dialogs.shown.first().text));

    PictureWindow &window = show.presentation->pictureWindow();
    QTest::keyClick(&window, Qt::Key_D);
    drawStroke(&window.view(), QPoint(10, 10), QPoint(60, 40));
    // Drawing still works in memory.
    QCOMPARE(show.presentation->ink().strokes(0).size(), 1);
    // The unreadable file is not overwritten by the new stroke.
    QCOMPARE(TestFiles::read(show.state.ShowDir + "A.PNG.ink"), damaged);
}

QTEST_MAIN(TestSlideInk)
#include "tst_slideink.moc"
