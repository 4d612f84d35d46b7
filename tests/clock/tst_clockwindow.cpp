/*
 * Drives the clock window as a user would, covering the seconds-per-slide line worked out from the
 * shared lecture state, the window's size and place, the keyboard path through the hidden settings
 * buttons and the two clocks, and hiding on a click. FixedTimeOfDay pins the time each case sees.
 * SharedState carries the lecture end and slides left in, and SecondsLeft and ToolbarHidden back
 * out. The last case saves a picture of the window beside both states of the drop-down clock.
 */
#include "clock/clockwindow.h"
#include "clock/clockwindownames.h"
#include "clock/picturebox.h"
#include "clocktestsupport.h"
#include "platform/twips.h"
#include "state/sharedstate.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace ClockTestSupport;

namespace {

constexpr float TenPast10 = hoursMinutes(10, 10);

// Found by object name, so it follows ClockWindowNames, not the widget's place in the window.
QString timingText(const ClockWindow &window)
{
    return window.findChild<QLineEdit *>(ClockWindowNames::TimingBox)->text();
}

// Twip sizes of clock 2 closed and open; the open one is 152 by 167 pixels.
const QSizeF ClosedDropDown(1185, 255);
const QSizeF OpenDropDown(2280, 2505);

} // namespace

class ClockWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timingLine_data();
    void timingLine();
    void timingLineCountsOverMidnight();
    void layout();
    void clickHidesAndReopeningShowsTheSame();
    void keyboardStartsOnFirstButton();
    void tabOpensAndClosesClockTwo();
    void savesPictureOfWindow();
};

void ClockWindowTest::initTestCase()
{
    QCOMPARE(Twips::perPixel(), 15.0);
}

void ClockWindowTest::timingLine_data()
{
    QTest::addColumn<float>("secondsLeft");
    QTest::addColumn<int>("slidesLeft");
    QTest::addColumn<QString>("line");

    // Seconds left over slides left, rounded down: 1800.4 / 40 = 45.01 gives 45. With no slides
    // left the line shows the seconds themselves, 1200.7 rounded down to 1200.
    QTest::newRow("half an hour, 40 slides") << 1800.4f << 40 << "45 Sec/Slide 40 Slides Left";
    QTest::newRow("no slides left") << 1200.7f << 0 << "1200 Sec/Slide 0 Slides Left";
    // floor(-10.17) is -11: rounded towards minus infinity.
    QTest::newRow("over the budget") << -30.5f << 3 << "-11 Sec/Slide 3 Slides Left";
}

void ClockWindowTest::timingLine()
{
    QFETCH(float, secondsLeft);
    QFETCH(int, slidesLeft);
    FixedTimeOfDay time(TenPast10);
    SharedState state;
    // Set relative to the fixed time, so exactly secondsLeft remains.
    state.LectureEnd = TenPast10 + secondsLeft;
    state.SlidesLeft = std::int16_t(slidesLeft);
    ClockWindow window(state);

    window.showClock();

    QTEST(timingText(window), "line");
    QVERIFY(std::abs(state.SecondsLeft - secondsLeft) < 0.01f);
}

void ClockWindowTest::timingLineCountsOverMidnight()
{
    // Opened at 23:53:20 in a lecture hour that ends at 00:16:40.
    FixedTimeOfDay time(86000.0f);
    SharedState state;
    state.LectureEnd = 1000.0f;
    state.SlidesLeft = 10;
    ClockWindow window(state);

    window.showClock();

    // The count wraps past midnight: 86400 - 86000 + 1000 = 1400 seconds, and 1400 over 10 slides
    // is 140.
    QCOMPARE(state.SecondsLeft, 1400.0f);
    QCOMPARE(timingText(window), QStringLiteral("140 Sec/Slide 10 Slides Left"));
}

void ClockWindowTest::layout()
{
    SharedState state;
    ClockWindow window(state);
    window.showClock();

    QCOMPARE(window.objectName(), QLatin1String(ClockWindowNames::Window));
    QCOMPARE(window.size(), QSize(176, 202));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the screen, give or take the window frame the platform adds.
    QVERIFY((window.geometry().center() - screen.center()).manhattanLength() <= 4);
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 0));
    // 177 by 185 pixels is 2655 by 2775 twips; starting one pixel left, it ends flush with the
    // 176-pixel right edge.
    QCOMPARE(window.picture(1)->geometry(), QRect(-1, 0, 177, 185));
    // Clock 2 and the settings buttons lie outside the visible area.
    QVERIFY(!window.rect().intersects(window.picture(2)->geometry()));
    for (int index = 0; index < 15; ++index) {
        QPushButton *button = window.findChild<QPushButton *>(ClockWindowNames::settingsButton(index));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("+"));
        QVERIFY(!window.rect().intersects(button->geometry()));
    }
    QCOMPARE(twipsSize(*window.picture(2)), ClosedDropDown);
}

void ClockWindowTest::clickHidesAndReopeningShowsTheSame()
{
    FixedTimeOfDay time(TenPast10);
    SharedState state;
    state.LectureEnd = TenPast10 + 1800;
    state.SlidesLeft = 12;
    ClockWindow window(state);
    window.showClock();
    const QString line = timingText(window);
    const QImage clock = window.picture(1)->image();
    // 1800 seconds over 12 slides is 150.
    QCOMPARE(line, QStringLiteral("150 Sec/Slide 12 Slides Left"));

    QTest::mouseClick(window.picture(1), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(state.ToolbarHidden, 1);

    // Ten minutes pass and slides drop to 5, yet the reopened window shows the old line, time and
    // image.
    time.set(TenPast10 + 600);
    state.SlidesLeft = 5;
    window.showClock();

    QVERIFY(window.isVisible());
    QCOMPARE(timingText(window), line);
    QCOMPARE(window.clocks().clock(1).ClockTime, QStringLiteral("10:10 am"));
    QCOMPARE(window.picture(1)->image(), clock);
}

void ClockWindowTest::keyboardStartsOnFirstButton()
{
    SharedState state;
    ClockWindow window(state);
    window.showClock();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus starts on the button for command 0, the heading height.
    QCOMPARE(QApplication::focusWidget(), window.button(0));

    // The clock area's top ring sits one pixel under the heading.
    const auto clockAreaTop = [&] { return colourAt(window.picture(1)->image(), 20, 33); };
    QCOMPARE(clockAreaTop(), ClockPalette::entry(3));

    // Space presses it: the heading shrinks from 40 to 32 pixels, so row 33 falls on the clock
    // area's bevelled top ring instead.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window.clocks().clock(1).HeadingHeight, 32 * 15);
    QCOMPARE(clockAreaTop(), ClockPalette::bevelLight());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window.clocks().clock(1).HeadingHeight, 40 * 15);
    QCOMPARE(clockAreaTop(), ClockPalette::entry(3));

    // Return presses the focused button as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.clocks().clock(1).HeadingHeight, 32 * 15);
}

void ClockWindowTest::tabOpensAndClosesClockTwo()
{
    SharedState state;
    ClockWindow window(state);
    window.showClock();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Fifteen Tabs pass the other fourteen buttons and land on clock 1, so all the buttons come
    // first in the tab order.
    for (int button = 0; button < 15; ++button)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.picture(1));
    QCOMPARE(twipsSize(*window.picture(1)), QSizeF(2655, 2775));
    QCOMPARE(twipsSize(*window.picture(2)), ClosedDropDown);

    // Focus alone opens clock 2; the next Tab moves on to the timing box, which closes it while
    // the window stays shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.picture(2));
    QCOMPARE(twipsSize(*window.picture(2)), OpenDropDown);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(ClockWindowNames::TimingBox));
    QCOMPARE(twipsSize(*window.picture(2)), ClosedDropDown);
    QVERIFY(window.isVisible());
}

void ClockWindowTest::savesPictureOfWindow()
{
    FixedTimeOfDay time(hoursMinutes(14, 35));
    SharedState state;
    state.LectureEnd = hoursMinutes(15, 20);
    state.SlidesLeft = 12;
    ClockWindow window(state);
    window.showClock();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QImage closed = window.picture(2)->image();
    // Focus opens clock 2 at once, so the next image is taken open.
    window.picture(2)->setFocus();
    const QImage open = window.picture(2)->image();
    QCOMPARE(open.size(), QSize(152, 167));
    const QImage shown = window.grab().toImage();

    const int gap = 12;
    // Window, closed clock and open clock sit in a row with a 12-pixel gap before, between and
    // after them; the height follows the window, taller than either clock picture (202 against 167
    // pixels).
    QImage sheet(shown.width() + closed.width() + open.width() + 4 * gap, shown.height() + 2 * gap,
                 QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter painter(&sheet);
    painter.drawImage(gap, gap, shown);
    painter.drawImage(shown.width() + 2 * gap, gap, closed);
    painter.drawImage(shown.width() + closed.width() + 3 * gap, gap, open);
    painter.end();

    QVERIFY(sheet.save(QStringLiteral(CLOCK_WINDOW_PICTURE)));
}

QTEST_MAIN(ClockWindowTest)
#include "tst_clockwindow.moc"
