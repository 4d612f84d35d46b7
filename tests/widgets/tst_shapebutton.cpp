/*
 * Checks the shaped button's pointer tracking, its mouse signals carrying the element index, and
 * how its press state and shadow offsets move its face. Moves and leaves are sent straight to the
 * widget. press and release act like a host, setting named properties in a fixed order and
 * switching Redraw off and on between them.
 */
#include "widgets/shapebutton.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {
void movePointer(ShapeButton &button, const QPoint &where)
{
    // Built by hand with no buttons held and sent synchronously, so it is handled before the next
    // line runs.
    QMouseEvent move(QEvent::MouseMove, where, button.mapToGlobal(where), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &move);
}

// The host's press and release: redraw off, state, first offset, redraw on,
// second offset.
void press(ShapeButton &button)
{
    // Redraw is turned back on before the Y offset changes, and the drawn look must still come out
    // right after this sequence.
    button.setProperty("Redraw", false);
    button.setProperty("ButtonState", 1);
    // Lowering both shadow offsets by 2 moves the face 2 pixels right and 2 down, as
    // pressMovesTheFaceDownRight checks.
    button.setProperty("ShadowOffsetX", button.property("ShadowOffsetX").toInt() - 2);
    button.setProperty("Redraw", true);
    button.setProperty("ShadowOffsetY", button.property("ShadowOffsetY").toInt() - 2);
}

void release(ShapeButton &button)
{
    button.setProperty("Redraw", false);
    button.setProperty("ButtonState", 2);
    // Raises both offsets by 2 again, undoing press.
    button.setProperty("ShadowOffsetX", button.property("ShadowOffsetX").toInt() + 2);
    button.setProperty("Redraw", true);
    button.setProperty("ShadowOffsetY", button.property("ShadowOffsetY").toInt() + 2);
}
}

class TestShapeButton : public QObject
{
    Q_OBJECT

private slots:
    void pointerOverFollowsTheShape_data();
    void pointerOverFollowsTheShape();
    void leavingReportsAMove();
    void mouseEventsCarryTheElementIndex();
    void pressMovesTheFaceDownRight();
    void hoverColourChangesTheRim();
};

void TestShapeButton::pointerOverFollowsTheShape_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<bool>("over");
    // In a 64x64 button, (2,2) lies outside a circle or diamond but inside a rectangle, and
    // (30,30) is near the centre.
    QTest::newRow("circle, centre") << 5 << QPoint(30, 30) << true;
    QTest::newRow("circle, corner") << 5 << QPoint(2, 2) << false;
    QTest::newRow("rectangle, corner") << 0 << QPoint(2, 2) << true;
    QTest::newRow("diamond, corner") << 3 << QPoint(2, 2) << false;
}

void TestShapeButton::pointerOverFollowsTheShape()
{
    QFETCH(int, shape);
    QFETCH(QPoint, where);
    QFETCH(bool, over);
    ShapeButton button;
    button.resize(64, 64);
    button.setProperty("Shape", shape);
    QSignalSpy moved(&button, &ShapeButton::mouseMove);
    movePointer(button, where);
    // Every move is reported whether or not it lands on the shape; only PointerOver depends on the
    // shape.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(button.property("PointerOver").toBool(), over);
}

void TestShapeButton::leavingReportsAMove()
{
    ShapeButton button(nullptr, 1);
    button.resize(64, 64);
    movePointer(button, QPoint(30, 30));
    QVERIFY(button.pointerOver());
    QSignalSpy moved(&button, &ShapeButton::mouseMove);
    // A Leave event also emits mouseMove, carrying index 1, and clears pointerOver.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().toInt(), 1);
    QVERIFY(!button.pointerOver());
}

void TestShapeButton::mouseEventsCarryTheElementIndex()
{
    ShapeButton button(nullptr, 1);
    button.resize(64, 64);
    QSignalSpy down(&button, &ShapeButton::mouseDown);
    QSignalSpy up(&button, &ShapeButton::mouseUp);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), 1);
    // Both signals carry two arguments, each 1 here, and the first is the index given to the
    // constructor.
    QCOMPARE(down.first(), (QList<QVariant>{1, 1}));
    QCOMPARE(up.first(), (QList<QVariant>{1, 1}));
}

void TestShapeButton::pressMovesTheFaceDownRight()
{
    ShapeButton button;
    button.resize(64, 64);
    button.setProperty("Shape", 5);
    button.setProperty("FaceColor", 7);
    const QRect upFace = button.faceRect();
    const QImage upLook = button.grab().toImage();
    press(button);
    QCOMPARE(button.buttonState(), 1);
    // Pressing shifts faceRect by (2,2), and releasing must restore both the rectangle and the
    // image exactly.
    QCOMPARE(button.faceRect(), upFace.translated(2, 2));
    QVERIFY(button.grab().toImage() != upLook);
    release(button);
    QCOMPARE(button.buttonState(), 2);
    QCOMPARE(button.faceRect(), upFace);
    QCOMPARE(button.grab().toImage(), upLook);
}

void TestShapeButton::hoverColourChangesTheRim()
{
    ShapeButton button;
    button.resize(64, 64);
    // No pointer is over the button, yet changing HoverColor from 0 to 14 must still change its
    // look.
    button.setProperty("HoverColor", 0);
    const QImage plain = button.grab().toImage();
    button.setProperty("HoverColor", 14);
    QVERIFY(button.grab().toImage() != plain);
}

QTEST_MAIN(TestShapeButton)
#include "tst_shapebutton.moc"
