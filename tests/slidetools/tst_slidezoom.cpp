#include "slidetools/slidezoom.h"

#include <QTest>

namespace {

bool near(const QRectF &a, const QRectF &b)
{
    const qreal tolerance = 1e-3;
    return qAbs(a.left() - b.left()) < tolerance && qAbs(a.top() - b.top()) < tolerance
        && qAbs(a.width() - b.width()) < tolerance && qAbs(a.height() - b.height()) < tolerance;
}

QByteArray shown(const QRectF &rect)
{
    return QStringLiteral("(%1, %2 %3 x %4)").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height()).toUtf8();
}

} // namespace

// Which part of the picture a dragged rectangle or a zoom step puts on
// screen, and where the whole picture then lies for the ink.
class TestSlideZoom : public QObject
{
    Q_OBJECT

private slots:
    void rectangleChoosesThePart_data();
    void rectangleChoosesThePart();
    void stepsKeepThePointUnderTheMouse();
    void inkPlacesFollowTheZoom();
};

void TestSlideZoom::rectangleChoosesThePart_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QRectF>("dragged");
    QTest::addColumn<bool>("zooms");
    QTest::addColumn<QRectF>("part");

    // The view is 800 x 600 and shows a 4000 x 3000 picture in full.
    const QSizeF photo(4000, 3000);
    QTest::newRow("a quarter in the middle") << photo << QRectF(300, 225, 200, 150) << true
                                             << QRectF(0.375, 0.375, 0.25, 0.25);
    QTest::newRow("dragged upwards and leftwards") << photo << QRectF(500, 375, -200, -150) << true
                                                   << QRectF(0.375, 0.375, 0.25, 0.25);
    // A tall rectangle grows to the screen's proportion about its middle.
    QTest::newRow("tall grows sideways") << photo << QRectF(350, 150, 100, 300) << true
                                         << QRectF(0.25, 0.25, 0.5, 0.5);
    // At an edge the part moves inside the picture rather than show black.
    QTest::newRow("past the corner") << photo << QRectF(700, 500, 200, 200) << true
                                     << QRectF(5.0 / 6, 5.0 / 6, 1.0 / 6, 1.0 / 6);
    // No picture pixel grows beyond eight screen pixels.
    QTest::newRow("enlargement limit") << photo << QRectF(395, 295, 10, 10) << true
                                       << QRectF(0.4875, 0.4875, 0.025, 0.025);
    QTest::newRow("a click is no rectangle") << photo << QRectF(400, 300, 4, 40) << false << QRectF(0, 0, 1, 1);
    QTest::newRow("the whole picture is no zoom") << photo << QRectF(0, 0, 800, 600) << false << QRectF(0, 0, 1, 1);
    // A wide panorama between bars: the rectangle counts only on the picture.
    QTest::newRow("over the bars") << QSizeF(1600, 400) << QRectF(0, 0, 400, 300) << true
                                   << QRectF(0, 0, 0.5, 1);
    QTest::newRow("only the bars") << QSizeF(1600, 400) << QRectF(0, 0, 800, 90) << false << QRectF(0, 0, 1, 1);
}

void TestSlideZoom::rectangleChoosesThePart()
{
    QFETCH(QSizeF, picture);
    QFETCH(QRectF, dragged);
    QFETCH(bool, zooms);
    QFETCH(QRectF, part);
    SlideZoom zoom;
    zoom.setSizes(QSizeF(800, 600), picture);
    QCOMPARE(zoom.zoomTo(dragged) && zoom.isZoomed(), zooms);
    QVERIFY2(near(zoom.part(), part), shown(zoom.part()));
}

void TestSlideZoom::stepsKeepThePointUnderTheMouse()
{
    SlideZoom zoom;
    zoom.setSizes(QSizeF(800, 600), QSizeF(4000, 3000));
    const QPointF mouse(200, 450);
    const QRectF before = zoom.pictureArea();
    const QPointF fraction((mouse.x() - before.left()) / before.width(), (mouse.y() - before.top()) / before.height());
    zoom.zoomBy(2.0, mouse);
    QVERIFY(zoom.isZoomed());
    QVERIFY(near(zoom.part(), QRectF(0.125, 0.375, 0.5, 0.5)));
    const QRectF after = zoom.pictureArea();
    QCOMPARE(after.left() + fraction.x() * after.width(), mouse.x());
    QCOMPARE(after.top() + fraction.y() * after.height(), mouse.y());

    // Out past the whole picture the zoom is over.
    zoom.zoomBy(1.0 / 3, mouse);
    QVERIFY(!zoom.isZoomed());
    QCOMPARE(zoom.part(), QRectF(0, 0, 1, 1));
    QCOMPARE(zoom.pictureArea(), QRectF(0, 0, 800, 600));
}

void TestSlideZoom::inkPlacesFollowTheZoom()
{
    SlideZoom zoom;
    // A 4:3 picture on a 16:10 view: bars left and right unzoomed.
    zoom.setSizes(QSizeF(1280, 800), QSizeF(4000, 3000));
    QVERIFY(near(zoom.pictureArea(), QRectF(106.6667, 0, 1066.6667, 800)));
    QVERIFY(zoom.zoomTo(QRectF(640, 400, 320, 200)));
    QVERIFY(near(zoom.part(), QRectF(0.5, 0.5, 0.3, 0.25)));
    // The part fills the view; the picture lies mostly outside it.
    QVERIFY(near(zoom.partOnView(), QRectF(0, 0, 1280, 800)));
    QVERIFY(near(zoom.pictureArea(), QRectF(-2133.3333, -1600, 4266.6667, 3200)));
    QCOMPARE(zoom.partInPixels(), QRect(2000, 1500, 1200, 750));
}

QTEST_APPLESS_MAIN(TestSlideZoom)
#include "tst_slidezoom.moc"
