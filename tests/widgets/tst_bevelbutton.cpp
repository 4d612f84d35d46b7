/*
 * Checks the button's Click and LostFocus signals and its drawn look by simulating mouse, key and
 * focus input. Both signals carry the element index given as the constructor's second argument,
 * which the tests read as the spy's first argument. The focus test uses real shown, active
 * windows; the others click or draw a button that is never shown.
 */
#include "widgets/bevelbutton.h"

#include <QSignalSpy>
#include <QTest>

class TestBevelButton : public QObject
{
    Q_OBJECT

private slots:
    void clickCarriesTheElementIndex_data();
    void clickCarriesTheElementIndex();
    void disabledButtonDoesNotClick();
    void heldButtonLooksPressed();
    void spaceKeyClicks();
    void losingFocusIsReported_data();
    void losingFocusIsReported();
    void pictureAndCaptionAreDrawn();
};

void TestBevelButton::clickCarriesTheElementIndex_data()
{
    // Each row is the index passed to the constructor and expected back in Click; the -1 row is
    // the one named for a lone button.
    QTest::addColumn<int>("index");
    QTest::newRow("lone button") << -1;
    QTest::newRow("element 0") << 0;
    QTest::newRow("element 53") << 53;
}

void TestBevelButton::clickCarriesTheElementIndex()
{
    QFETCH(int, index);
    BevelButton button(nullptr, index);
    // Sized so the click, which QTest aims at the widget's centre, lands on the button.
    button.resize(60, 30);
    QSignalSpy clicked(&button, &BevelButton::Click);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), index);
}

void TestBevelButton::disabledButtonDoesNotClick()
{
    BevelButton button;
    button.resize(60, 30);
    // Qt sends no mouse events to a disabled widget, so the spy must stay empty.
    button.setEnabled(false);
    QSignalSpy clicked(&button, &BevelButton::Click);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
}

// The click comes on release; while held the button is drawn sunken.
void TestBevelButton::heldButtonLooksPressed()
{
    BevelButton button;
    button.resize(60, 30);
    button.setCaption("Go");
    QSignalSpy clicked(&button, &BevelButton::Click);
    // Taken before the press, with a caption to draw, so both the held look and the look after
    // release can be compared with it.
    const QImage raised = button.grab().toImage();
    QTest::mousePress(&button, Qt::LeftButton);
    const QImage sunken = button.grab().toImage();
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(sunken != raised);
    // The top-left pixel itself must differ, not only some pixel of the face.
    QCOMPARE(sunken.pixel(0, 0) == raised.pixel(0, 0), false);
    // After release the look must match the raised image pixel for pixel.
    QCOMPARE(button.grab().toImage(), raised);
}

void TestBevelButton::spaceKeyClicks()
{
    BevelButton button(nullptr, 4);
    QSignalSpy clicked(&button, &BevelButton::Click);
    // keyClick sends a press and a release of Space; no size is needed since no pointer position
    // is used.
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 4);
}

void TestBevelButton::losingFocusIsReported_data()
{
    QTest::addColumn<QString>("focusGoes");
    QTest::addColumn<bool>("reported");
    QTest::newRow("to another control of the window") << "sibling" << true;
    QTest::newRow("away with the hidden window") << "hide" << false;
    QTest::newRow("to another window") << "other window" << false;
}

// LostFocus means the user turned to another control of the same window;
// the window going away or losing activation is not that.
void TestBevelButton::losingFocusIsReported()
{
    QFETCH(QString, focusGoes);
    QFETCH(bool, reported);
    QWidget window;
    BevelButton first(&window, 12);
    BevelButton second(&window, 14);
    second.move(0, 40);
    QWidget other;
    BevelButton elsewhere(&other);
    other.move(300, 0);
    other.show();
    window.show();
    window.activateWindow();
    // Focus only reaches a widget of the active window, so the spy starts only after both of these
    // waits.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first.setFocus();
    QTRY_VERIFY(first.hasFocus());
    // Made after first has focus, so only the loss caused below is counted.
    QSignalSpy lost(&first, &BevelButton::LostFocus);
    if (focusGoes == "sibling") {
        second.setFocus();
    } else if (focusGoes == "hide") {
        window.hide();
    } else {
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        elsewhere.setFocus();
    }
    // Waits until focus has left in every row, so a zero count means no signal was sent, not one
    // still pending.
    QTRY_VERIFY(!first.hasFocus());
    QCOMPARE(lost.count(), reported ? 1 : 0);
    // The signal carries first's index, 12, not the sibling's 14.
    if (reported)
        QCOMPARE(lost.first().first().toInt(), 12);
}

void TestBevelButton::pictureAndCaptionAreDrawn()
{
    BevelButton button;
    button.resize(80, 60);
    const QImage plain = button.grab().toImage();
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    button.setProperty("Picture", picture);
    const QImage withPicture = button.grab().toImage();
    // In the 80x60 button, the centre pixel (40,30) must be red, so the 16x16 picture covers the
    // centre.
    QCOMPARE(withPicture.pixelColor(40, 30), QColor(Qt::red));
    button.setProperty("Caption", "Save");
    const QImage withBoth = button.grab().toImage();
    QVERIFY(withBoth != withPicture);
    QVERIFY(withPicture != plain);
}

QTEST_MAIN(TestBevelButton)
#include "tst_bevelbutton.moc"
