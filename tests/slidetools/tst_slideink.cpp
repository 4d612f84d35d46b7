#include "presentation/presentationfixture.h"

#include "pictures/imageview.h"
#include "presenterview/presenter.h"
#include "presenterview/presenternames.h"
#include "slidewindows/picturewindow.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>

namespace {

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A stroke with the left button from one point to another.
void drawStroke(QWidget *widget, const QPoint &from, const QPoint &to)
{
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step)
        sendMouse(widget, QEvent::MouseMove, from + (to - from) * step / 8, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

bool isInkRed(const QColor &colour)
{
    return colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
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
};

void TestSlideInk::penDrawsKeepsEachSlidesDrawingAndClears()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::white), show.addPicture("b.png", Qt::white)});
    PictureWindow &window = show.presentation->pictureWindow();
    ImageView &view = window.view();
    SlideInk &ink = show.presentation->ink();
    const int toolbarHidden = show.state.ToolbarHidden;

    QTest::keyClick(&window, Qt::Key_D);
    QCOMPARE(ink.tool(), SlideInk::Tool::Pen);
    QCOMPARE(view.cursor().shape(), Qt::CrossCursor);
    const QPoint from(view.width() / 4, view.height() / 2);
    const QPoint to(view.width() * 3 / 4, view.height() / 2);
    drawStroke(&view, from, to);
    QCOMPARE(ink.strokes(0).size(), 1);
    QCOMPARE(ink.strokes(0).first().size(), 9);
    // The left button drew rather than showing or hiding the toolbar.
    QCOMPARE(show.state.ToolbarHidden, toolbarHidden);
    const QPoint middle = view.geometry().center();
    QVERIFY(isInkRed(window.grab().toImage().pixelColor(middle)));

    QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(ink.strokes(1).isEmpty());
    QVERIFY(!isInkRed(window.grab().toImage().pixelColor(middle)));
    QTest::keyClick(&window, Qt::Key_Backspace);
    QCOMPARE(ink.strokes(0).size(), 1);
    QVERIFY(isInkRed(window.grab().toImage().pixelColor(middle)));

    QTest::keyClick(&window, Qt::Key_E);
    QVERIFY(ink.strokes(0).isEmpty());
    QVERIFY(!isInkRed(window.grab().toImage().pixelColor(middle)));

    // Putting the pen down gives the left button back to the toolbar.
    QTest::keyClick(&window, Qt::Key_D, Qt::ShiftModifier);
    QCOMPARE(ink.tool(), SlideInk::Tool::None);
    QTest::mouseClick(&view, Qt::LeftButton);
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
    QCOMPARE(view.cursor().shape(), Qt::BlankCursor);
    const QPoint centre = view.rect().center();
    sendMouse(&view, QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
    QVERIFY(ink.pointer());
    QVERIFY(qAbs(ink.pointer()->x() - 0.5) < 0.02 && qAbs(ink.pointer()->y() - 0.5) < 0.02);
    QVERIFY(isInkRed(window.grab().toImage().pixelColor(view.geometry().center())));
    QVERIFY(ink.strokes(0).isEmpty());

    QTest::keyClick(&window, Qt::Key_L);
    QCOMPARE(ink.tool(), SlideInk::Tool::None);
    QVERIFY(!ink.pointer());
    QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!isInkRed(window.grab().toImage().pixelColor(view.geometry().center())));
}

void TestSlideInk::drawingOnThePresenterViewShowsOnTheSlide()
{
    PresentationFixture show;
    show.starter.setDisplay(false, nullptr, QGuiApplication::primaryScreen());
    show.start({show.addPicture("a.png", Qt::white, QSize(400, 300))});
    Presenter *presenter = show.starter.presenter();
    QVERIFY(presenter);
    auto *current = presenter->findChild<QLabel *>(PresenterNames::CurrentSlide);
    QTRY_VERIFY(!current->pixmap().isNull());

    QTest::keyClick(presenter, Qt::Key_D);
    const QPoint middle = current->rect().center();
    drawStroke(current, middle - QPoint(40, 0), middle + QPoint(40, 0));
    const QList<QPolygonF> strokes = show.presentation->ink().strokes(0);
    QCOMPARE(strokes.size(), 1);
    QVERIFY(qAbs(strokes.first().first().y() - 0.5) < 0.02);
    QVERIFY(isInkRed(current->grab().toImage().pixelColor(middle)));
    PictureWindow &window = show.presentation->pictureWindow();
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
    window.printer().setOutputFileName(pdf);
    QTest::keyClick(&window, Qt::Key_P);
    QVERIFY(show.dialogs.shown.isEmpty());

    QProcess render;
    render.start("pdftoppm", {"-png", "-r", "30", "-singlefile", pdf, show.state.ShowDir + "page"});
    QVERIFY(render.waitForFinished(30000));
    const QImage page(show.state.ShowDir + "page.png");
    QVERIFY(!page.isNull());
    int red = 0;
    for (int y = 0; y < page.height() / 2; ++y) {
        for (int x = 0; x < page.width(); ++x)
            red += isInkRed(page.pixelColor(x, y)) ? 1 : 0;
    }
    // A line across the slide, in the upper half of the page where the
    // slide stands.
    QVERIFY2(red > page.width() / 8, qPrintable(QString::number(red)));
}

QTEST_MAIN(TestSlideInk)
#include "tst_slideink.moc"
