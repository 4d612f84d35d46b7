#include "presentation/presentationfixture.h"

#include "pictures/imageview.h"
#include "slidewindows/picturewindow.h"
#include "slidewindows/picturezoom.h"
#include "support/mediakinds.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

const QSize DetailPictureSize(2400, 1800);

// Grey, with a patch of one-pixel black and white stripes in the middle:
// at the screen's size the stripes blur into grey, at full size they show.
QString addStripedPicture(PresentationFixture &show, const QString &name)
{
    QImage picture(DetailPictureSize, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    for (int y = 800; y < 1000; ++y) {
        for (int x = 1000; x < 1400; ++x)
            picture.setPixel(x, y, (x / 2) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    picture.save(show.state.ShowDir + name);
    return name;
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void drag(QWidget *widget, const QPoint &from, const QPoint &to)
{
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        sendMouse(widget, QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void ctrlWheel(QWidget *widget, int notches)
{
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The spread of brightness along a short line through the middle of the
// view, as the audience sees it.
int contrastAtMiddle(PictureWindow &window)
{
    const QImage shot = window.grab().toImage();
    const QPoint middle = window.view().geometry().center();
    int darkest = 255;
    int lightest = 0;
    for (int x = middle.x() - 20; x <= middle.x() + 20; ++x) {
        const int grey = qGray(shot.pixel(x, middle.y()));
        darkest = std::min(darkest, grey);
        lightest = std::max(lightest, grey);
    }
    return lightest - darkest;
}

void waitForPicture(PictureWindow &window)
{
    QTRY_COMPARE(window.view().pictureWidth(), DetailPictureSize.width());
    QTRY_VERIFY(!window.view().isLoading() && !window.view().isTransitionRunning());
}

} // namespace

// Zooming into a detail of the slide: how the lecturer gets in and out, the
// detail's full resolution, and the pen on the enlarged detail.
class TestPictureZoom : public QObject
{
    Q_OBJECT

private slots:
    void detailShowsFullResolutionAndTakesThePen();
    void waysInAndOut_data();
    void waysInAndOut();
    void everyPictureKindZoomsSharp_data();
    void everyPictureKindZoomsSharp();
};

void TestPictureZoom::detailShowsFullResolutionAndTakesThePen()
{
    PresentationFixture show;
    show.start({addStripedPicture(show, "detail.png")});
    PictureWindow &window = show.presentation->pictureWindow();
    ImageView &view = window.view();
    waitForPicture(window);
    QVERIFY2(contrastAtMiddle(window) < 100, "the stripes blur at the screen's size");

    QTest::keyClick(&window, Qt::Key_Z);
    QVERIFY(window.zoom().isChoosing());
    const QPoint middle = view.rect().center();
    const QPoint reach(view.width() / 16, view.height() / 16);
    // The rectangle is dragged; the left button neither hid the toolbar nor drew.
    const int toolbarHidden = show.state.ToolbarHidden;
    drag(&view, middle - reach, middle + reach);
    QCOMPARE(show.state.ToolbarHidden, toolbarHidden);
    QVERIFY(window.zoom().isZoomed());
    QTRY_VERIFY(window.zoom().isSharp());
    QVERIFY2(contrastAtMiddle(window) > 200, "the stripes show at full resolution");

    // The pen draws on the detail where it lies in the picture: a line
    // across the middle half of the zoomed screen covers only a sliver of
    // the picture around its middle.
    QTest::keyClick(&window, Qt::Key_D);
    drag(&view, QPoint(view.width() / 4, middle.y()), QPoint(view.width() * 3 / 4, middle.y()));
    const QList<InkStroke> strokes = show.presentation->ink().strokes(0);
    QCOMPARE(strokes.size(), 1);
    for (const QPointF &point : strokes.first().points) {
        QVERIFY2(qAbs(point.x() - 0.5) < 0.05, qPrintable(QString::number(point.x())));
        QVERIFY(qAbs(point.y() - 0.5) < 0.01);
    }
}

void TestPictureZoom::waysInAndOut_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("rectangle, then Z") << "rectangle" << "z";
    QTest::newRow("rectangle, then Escape") << "rectangle" << "escape";
    QTest::newRow("plus, then minus") << "plus" << "minus";
    QTest::newRow("wheel, then wheel back") << "wheel" << "wheel back";
    QTest::newRow("plus, then the next slide") << "plus" << "next slide";
    QTest::newRow("Z, then Z again before a rectangle") << "z" << "z";
    QTest::newRow("Z, then Escape before a rectangle") << "z" << "escape";
}

void TestPictureZoom::waysInAndOut()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    PresentationFixture show;
    show.start({addStripedPicture(show, "detail.png"), show.addPicture("next.png", Qt::white)});
    PictureWindow &window = show.presentation->pictureWindow();
    ImageView &view = window.view();
    waitForPicture(window);
    QSignalSpy leave(show.presentation.data(), &Presentation::leaveRequested);

    if (in == "rectangle" || in == "z")
        QTest::keyClick(&window, Qt::Key_Z);
    if (in == "rectangle")
        drag(&view, QPoint(10, 10), QPoint(view.width() / 3, view.height() / 3));
    if (in == "plus")
        QTest::keyClick(&window, Qt::Key_Plus);
    if (in == "wheel")
        ctrlWheel(&view, 2);
    QCOMPARE(window.zoom().isZoomed(), in != "z");
    QCOMPARE(window.zoom().isChoosing(), in == "z");

    if (out == "z")
        QTest::keyClick(&window, Qt::Key_Z);
    if (out == "escape")
        QTest::keyClick(&window, Qt::Key_Escape);
    if (out == "minus")
        QTest::keyClick(&window, Qt::Key_Minus);
    if (out == "wheel back")
        ctrlWheel(&view, -2);
    if (out == "next slide")
        QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(!window.zoom().isZoomed());
    QVERIFY(!window.zoom().isChoosing());
    QVERIFY(window.zoom().isHidden());
    // Escape that ends a zoom does not also leave the presentation.
    QCOMPARE(leave.count(), 0);
    QCOMPARE(show.state.CurrentSlide, out == "next slide" ? 1 : 0);
}

void TestPictureZoom::everyPictureKindZoomsSharp_data()
{
    MediaKinds::addPictureNameRows();
}

// The middle half of each picture kind chosen with a rectangle: the detail
// comes sharp from the full-resolution picture, upright and in its
// colours; a picture that cannot be read cannot be zoomed.
void TestPictureZoom::everyPictureKindZoomsSharp()
{
    QFETCH(QString, name);
    QFETCH(MediaKinds::Quarters, quarters);
    PresentationFixture show;
    QVERIFY(QFile::copy(MediaKinds::largePicturePath(name), show.state.ShowDir + name));
    show.start({name});
    PictureWindow &window = show.presentation->pictureWindow();
    ImageView &view = window.view();
    if (quarters == MediaKinds::Quarters::Unreadable) {
        QTRY_VERIFY(!view.isLoading());
        QTest::keyClick(&window, Qt::Key_Plus);
        QTest::keyClick(&window, Qt::Key_Z);
        QVERIFY(!window.zoom().isZoomed());
        QVERIFY(!window.zoom().isChoosing());
        return;
    }
    QTRY_COMPARE(QSize(view.pictureWidth(), view.pictureHeight()), QSize(1280, 960));
    QTRY_VERIFY(!view.isLoading() && !view.isTransitionRunning());

    QTest::keyClick(&window, Qt::Key_Z);
    const QRectF whole = window.zoom().pictureArea();
    const QRectF middle(whole.left() + whole.width() / 4, whole.top() + whole.height() / 4, whole.width() / 2,
                        whole.height() / 2);
    drag(&view, middle.topLeft().toPoint(), middle.bottomRight().toPoint());
    QVERIFY(window.zoom().isZoomed());
    QTRY_VERIFY(window.zoom().isSharp());
    // The zoom lies over the view; the window's picture holds both.
    const QRectF zoomed = window.zoom().pictureArea().translated(view.geometry().topLeft());
    const QRectF zoomedMiddle(zoomed.left() + zoomed.width() / 4, zoomed.top() + zoomed.height() / 4,
                              zoomed.width() / 2, zoomed.height() / 2);
    const QString mismatch = MediaKinds::mismatch(window.grab().toImage(), zoomedMiddle, quarters);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(TestPictureZoom)
#include "tst_picturezoom.moc"
