/*
 * Checks the clock pictures pixel by pixel: hand lengths and angles, minute dots, hour squares,
 * numerals, bevel rings, AM/PM boxes, the drop-down clock's open and closed states, and aligned
 * printing. Positions are worked out in twips from the ClockRecord the drawing fills in and turned
 * into pixels by flooring division by 15. Most tests open a ClockWindow at a fixed time, press
 * buttons by index and read picture 1; the drop-down tests build two PictureBoxes on their own and
 * drive ClockDrawing directly.
 */
#include "clock/clockdrawing.h"
#include "clock/clockmodule.h"
#include "clock/clockwindow.h"
#include "clock/picturebox.h"
#include "clocktestsupport.h"
#include "platform/twips.h"
#include "state/sharedstate.h"

#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace ClockTestSupport;

namespace {

// initTestCase checks the platform uses this same scale, so the pixel arithmetic below holds.
constexpr double TwipsPerPixel = 15;

int pixel(double twips)
{
    // Floors rather than rounds: 1327 twips gives 88, and 1349 also gives 88.
    return int(std::floor(twips / TwipsPerPixel));
}

// The pixel at a distance from the clock's centre in a direction given in
// degrees counter-clockwise from three o'clock.
QPoint along(const ClockRecord &clock, double degrees, double distance)
{
    const double radians = degrees * M_PI / 180;
    // Screen y grows downward, so the sine is subtracted; at 90 degrees and distance d the point
    // is (CenterX, CenterY - d), straight up toward twelve.
    return {pixel(clock.CenterX + std::cos(radians) * distance), pixel(clock.CenterY - std::sin(radians) * distance)};
}

ClockPalette::Colour colourAt(const QImage &image, QPoint point)
{
    return ClockTestSupport::colourAt(image, point.x(), point.y());
}

const ClockPalette::Colour Black = ClockPalette::entry(0);
const ClockPalette::Colour HeadingCyan = ClockPalette::entry(3);
const ClockPalette::Colour AreaGrey = ClockPalette::entry(7);
const ClockPalette::Colour HourCyan = ClockPalette::entry(11);
const ClockPalette::Colour White = ClockPalette::entry(15);
const ClockPalette::Colour Yellow = ClockPalette::fromRgb(255, 255, 0);

// showClock is called while time is in scope, so the picture read afterwards shows that time.
std::unique_ptr<ClockWindow> openedAt(SharedState &state, float secondsSinceMidnight)
{
    FixedTimeOfDay time(secondsSinceMidnight);
    auto window = std::make_unique<ClockWindow>(state);
    window->showClock();
    return window;
}

// Clicks the window's buttons by index, in list order, so a repeated index is a repeated click.
void press(ClockWindow &window, const QList<int> &commands)
{
    for (int command : commands)
        window.button(command)->click();
}

// The two clock pictures standing in a yellow window, framed as designed
// and initialised.
struct ClockPicturesFixture
{
    // The yellow background shows where the pictures do not paint.
    QWidget window;
    PictureBox *fixedPicture = new PictureBox(&window);
    PictureBox *dropDownPicture = new PictureBox(&window);
    ClockModule clocks;

    ClockPicturesFixture()
    {
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, QColor(255, 255, 0));
        window.setPalette(colours);
        // Placements are in twips; 2670 and 15 become pixel position (178, 1), which
        // dropDownSizesAndImage checks.
        fixedPicture->setPlacement(-15, 0, 2655, 2775);
        dropDownPicture->setPlacement(2670, 15, 1215, 285);
        clocks.InitFixedClock(*fixedPicture);
        clocks.InitDropDownClock(*dropDownPicture);
    }
};

} // namespace

class ClockDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void bevelRings_data();
    void bevelRings();
    void amPmColours_data();
    void amPmColours();
    void handAngles_data();
    void handAngles();
    void dropDownSizesAndImage();
    void toggleLeavesFixedHeadingAlone();
    void printAlignedAlignments();
};

void ClockDrawingTest::initTestCase()
{
    QCOMPARE(Twips::perPixel(), TwipsPerPixel);
}

void ClockDrawingTest::geometry_data()
{
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<int>("centreX");
    QTest::addColumn<int>("centreY");
    QTest::addColumn<int>("radius");

    // 1327.5 and 1687.5 go to the even neighbour; 783.36 gives 783.
    QTest::newRow("40 px heading") << QList<int>{} << 1328 << 1688 << 783;
    // 1627.5 to even, 826.56 gives 827.
    QTest::newRow("32 px heading") << QList<int>{0} << 1328 << 1628 << 827;
}

void ClockDrawingTest::geometry()
{
    QFETCH(QList<int>, commands);
    SharedState state;
    auto window = openedAt(state, hoursMinutes(3, 0));
    press(*window, commands);

    const ClockRecord &clock = window->clocks().clock(1);
    // CenterX, CenterY and Radius are twips; the test converts them with pixel().
    QTEST(int(clock.CenterX), "centreX");
    QTEST(int(clock.CenterY), "centreY");
    QTEST(int(clock.Radius), "radius");

    const QImage image = window->picture(1)->image();
    // 177 by 185 pixels for picture 1.
    QCOMPARE(image.size(), QSize(177, 185));
    // At 3:00 the minute hand (R - 8 px long) points to twelve and the hour
    // hand (R - 21 px) to three; each ends where the face shows again.
    const int minuteHand = clock.Radius - 8 * 15;
    const int hourHand = clock.Radius - 21 * 15;
    // Two pixels (30 twips) short of a hand's end is ink and two pixels past it is face.
    QCOMPARE(colourAt(image, along(clock, 90, minuteHand - 30)), Black);
    QCOMPARE(colourAt(image, along(clock, 90, minuteHand + 30)), AreaGrey);
    QCOMPARE(colourAt(image, along(clock, 0, hourHand - 30)), Black);
    QCOMPARE(colourAt(image, along(clock, 0, hourHand + 30)), AreaGrey);

    // A minute dot on the ring of radius R, 6 degrees below three o'clock.
    const double sixDegrees = 6 * ClockDrawing::Pi / 180;
    // Here the sine is added rather than subtracted as in along(), so the point lies below three
    // o'clock.
    QCOMPARE(ClockTestSupport::colourAt(image, pixel(clock.CenterX + std::cos(sixDegrees) * clock.Radius),
                                        pixel(clock.CenterY + std::sin(sixDegrees) * clock.Radius)),
             White);

    // The hour square at three: 7 pixels across the ring, raised by two rings.
    const QPoint square = along(clock, 0, clock.Radius);
    QCOMPARE(colourAt(image, square), HourCyan);
    // The square spans offsets -3 to +3, so +4 is the first face pixel outside it.
    QCOMPARE(colourAt(image, square + QPoint(-3, 0)), ClockPalette::bevelLight());
    QCOMPARE(colourAt(image, square + QPoint(3, 0)), ClockPalette::bevelDark());
    QCOMPARE(colourAt(image, square + QPoint(4, 0)), AreaGrey);

    // The numeral " 3" is centred about R + 12 px out.
    const QPoint numeral = along(clock, 0, clock.Radius + 12 * 15);
    // Face colour must still dominate the 17 by 15 box around the numeral, yet at least one black
    // pixel inside it shows that text was drawn.
    QCOMPARE(dominantColour(image, QRect(numeral - QPoint(8, 7), numeral + QPoint(8, 7))), AreaGrey);
    bool numeralInk = false;
    for (int dx = -8; dx <= 8 && !numeralInk; ++dx) {
        for (int dy = -7; dy <= 7 && !numeralInk; ++dy)
            numeralInk = colourAt(image, numeral + QPoint(dx, dy)) == Black;
    }
    QVERIFY(numeralInk);
}

void ClockDrawingTest::bevelRings_data()
{
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<int>("rings");
    QTest::addColumn<ClockPalette::Colour>("topLeft");
    QTest::addColumn<ClockPalette::Colour>("bottomRight");
    QTest::addColumn<bool>("innerBorder");

    // Each row gives button presses and then the ring count, the top-left and bottom-right bevel
    // colours and whether a black border lies inside the rings.
    QTest::newRow("raised 3 px") << QList<int>{} << 3 << ClockPalette::bevelLight() << ClockPalette::bevelDark()
                                 << true;
    QTest::newRow("sunken 2 px") << QList<int>{1} << 2 << ClockPalette::bevelDark() << ClockPalette::bevelLight()
                                 << true;
    // With zero rings the loop below checks nothing, and the first inner pixel must already be
    // heading cyan.
    QTest::newRow("flat, no inner border") << QList<int>{1, 1, 3} << 0 << HeadingCyan << HeadingCyan << false;
}

void ClockDrawingTest::bevelRings()
{
    QFETCH(QList<int>, commands);
    QFETCH(int, rings);
    QFETCH(ClockPalette::Colour, topLeft);
    QFETCH(ClockPalette::Colour, bottomRight);
    QFETCH(bool, innerBorder);
    SharedState state;
    auto window = openedAt(state, hoursMinutes(10, 10));
    press(*window, commands);
    const QImage image = window->picture(1)->image();

    // The heading box runs from pixel (1, 1) to (175, 39) inside the black
    // frame of the picture.
    const int left = 1, top = 1, right = 175, bottom = 39, middle = 20;
    // Pixel columns 0 and 176 are the picture's black frame on either side of the heading box.
    QCOMPARE(colourAt(image, QPoint(0, middle)), Black);
    QCOMPARE(colourAt(image, QPoint(176, middle)), Black);
    // Ring d lies d pixels in from each edge of the box, checked at mid-edge and at two corners.
    for (int d = 0; d < rings; ++d) {
        QCOMPARE(colourAt(image, QPoint(middle, top + d)), topLeft);
        QCOMPARE(colourAt(image, QPoint(left + d, middle)), topLeft);
        QCOMPARE(colourAt(image, QPoint(middle, bottom - d)), bottomRight);
        QCOMPARE(colourAt(image, QPoint(right - d, middle)), bottomRight);
        // The right edge is drawn after the top edge: it owns the corner.
        QCOMPARE(colourAt(image, QPoint(right - d, top + d)), bottomRight);
        QCOMPARE(colourAt(image, QPoint(left + d, bottom - d)), bottomRight);
    }
    // The pixel just past the last ring is black when an inner border is drawn.
    const ClockPalette::Colour insideRings = innerBorder ? Black : HeadingCyan;
    QCOMPARE(colourAt(image, QPoint(middle, top + rings)), insideRings);
    QCOMPARE(colourAt(image, QPoint(left + rings, middle)), insideRings);
    QCOMPARE(colourAt(image, QPoint(right - rings, middle)), insideRings);
    // Two pixels further in diagonally skips the one-pixel border and reaches the heading fill.
    QCOMPARE(colourAt(image, QPoint(left + rings + 2, top + rings + 2)), HeadingCyan);
}

void ClockDrawingTest::amPmColours_data()
{
    QTest::addColumn<float>("time");
    QTest::addColumn<bool>("afternoon");

    QTest::newRow("12:40 am") << hoursMinutes(0, 40) << false;
    QTest::newRow("12:40 pm") << hoursMinutes(12, 40) << true;
}

void ClockDrawingTest::amPmColours()
{
    QFETCH(float, time);
    QFETCH(bool, afternoon);
    SharedState state;
    auto window = openedAt(state, time);
    // Both times read 12:40; only the half of the day differs.
    QCOMPARE(window->clocks().clock(1).ClockTime.left(5), QStringLiteral("12:40"));
    const QImage image = window->picture(1)->image();

    // AM from (60, 660) to (375, 900) twips, PM from (2220, 660) to (2595,
    // 900): one sunken ring each, the current one with a black border inside.
    const QRect amBox(QPoint(4, 44), QPoint(25, 60));
    const QRect pmBox(QPoint(148, 44), QPoint(173, 60));
    const QRect current = afternoon ? pmBox : amBox;
    const QRect other = afternoon ? amBox : pmBox;
    // Both boxes carry the same sunken ring, so the ring alone cannot tell which half of the day
    // is shown.
    for (const QRect &box : {current, other}) {
        QCOMPARE(colourAt(image, QPoint(box.left(), box.center().y())), ClockPalette::bevelDark());
        QCOMPARE(colourAt(image, QPoint(box.center().x(), box.top())), ClockPalette::bevelDark());
        QCOMPARE(colourAt(image, QPoint(box.right(), box.center().y())), ClockPalette::bevelLight());
        // The top-right corner is light, so the right edge is drawn over the top edge.
        QCOMPARE(colourAt(image, box.topRight()), ClockPalette::bevelLight());
        QCOMPARE(colourAt(image, QPoint(box.center().x(), box.bottom())), ClockPalette::bevelLight());
    }
    QCOMPARE(colourAt(image, current.topLeft() + QPoint(1, 1)), Black);
    QCOMPARE(colourAt(image, current.bottomRight() - QPoint(1, 1)), Black);
    // Dominant colour two pixels in ignores the label text over the cyan fill.
    QCOMPARE(dominantColour(image, current.adjusted(2, 2, -2, -2)), HourCyan);
    // The other box has no black border, only face grey inside its ring.
    QCOMPARE(colourAt(image, other.topLeft() + QPoint(1, 1)), AreaGrey);
    QCOMPARE(dominantColour(image, other.adjusted(1, 1, -1, -1)), AreaGrey);
}

void ClockDrawingTest::handAngles_data()
{
    QTest::addColumn<float>("time");
    QTest::addColumn<double>("minuteAngle");
    QTest::addColumn<double>("hourAngle");

    QTest::newRow("3:00") << hoursMinutes(3, 0) << 90.0 << 0.0;
    // At 9:45 the hour hand has turned 9.75 x 30 = 292.5 degrees clockwise from twelve;
    // counter-clockwise from three that is 90 - 292.5 = -202.5, which is 157.5.
    QTest::newRow("9:45") << hoursMinutes(9, 45) << 180.0 << 157.5;
}

void ClockDrawingTest::handAngles()
{
    QFETCH(float, time);
    QFETCH(double, minuteAngle);
    QFETCH(double, hourAngle);
    SharedState state;
    auto window = openedAt(state, time);
    const ClockRecord &clock = window->clocks().clock(1);
    const QImage image = window->picture(1)->image();

    const int minuteHand = clock.Radius - 8 * 15;
    const int hourHand = clock.Radius - 21 * 15;
    // Ink at 40% and 90% of each hand's length checks its direction along most of the hand.
    for (double fraction : {0.4, 0.9}) {
        QCOMPARE(colourAt(image, along(clock, minuteAngle, minuteHand * fraction)), Black);
        QCOMPARE(colourAt(image, along(clock, hourAngle, hourHand * fraction)), Black);
        // Nothing in the opposite directions.
        QCOMPARE(colourAt(image, along(clock, minuteAngle + 180, minuteHand * fraction)), AreaGrey);
        QCOMPARE(colourAt(image, along(clock, hourAngle + 180, hourHand * fraction)), AreaGrey);
    }
    // The centre square covers the hands' common start.
    QCOMPARE(colourAt(image, along(clock, 0, 0)), HourCyan);
}

void ClockDrawingTest::dropDownSizesAndImage()
{
    ClockPicturesFixture fixture;
    PictureBox &picture = *fixture.dropDownPicture;
    ClockRecord &clock = fixture.clocks.clock(2);
    const ClockDrawing drawing = fixture.clocks.drawing();

    drawing.DrawClock(clock, picture);
    // 2280 / 15 = 152 and 2535 / 15 = 169, the pixel size checked next.
    QCOMPARE(twipsSize(picture), QSizeF(2280, 2535));
    QCOMPARE(picture.size(), QSize(152, 169));
    // Kept to compare with the clock drawn when the list is opened again.
    const QImage firstOpening = picture.image();
    QCOMPARE(QSize(clock.CenterX, clock.CenterY), QSize(1140, 1388));
    QCOMPARE(int(clock.Radius), 821);

    drawing.ToggleListArea(clock, picture);
    // Closing shrinks the picture to the heading strip, 1185 / 15 = 79 by 255 / 15 = 17 pixels,
    // without moving it.
    QCOMPARE(twipsSize(picture), QSizeF(1185, 255));
    QCOMPARE(picture.pos(), QPoint(178, 1));
    const QImage closed = picture.image();
    QCOMPARE(closed.size(), QSize(79, 17));
    // Raised button: light top and left, dark grey and black bottom and right.
    QCOMPARE(colourAt(closed, QPoint(70, 2)), White);
    QCOMPARE(colourAt(closed, QPoint(63, 8)), White);
    QCOMPARE(colourAt(closed, QPoint(75, 8)), ClockPalette::entry(8));
    QCOMPARE(colourAt(closed, QPoint(76, 8)), Black);
    QCOMPARE(colourAt(closed, QPoint(70, 14)), Black);
    // The arrow's first row is 7 pixels, its tip 1, all on the button face.
    QCOMPARE(colourAt(closed, QPoint(66, 7)), Black);
    QCOMPARE(colourAt(closed, QPoint(72, 7)), Black);
    QCOMPARE(colourAt(closed, QPoint(73, 7)), AreaGrey);
    QCOMPARE(colourAt(closed, QPoint(69, 10)), Black);
    QCOMPARE(colourAt(closed, QPoint(68, 10)), AreaGrey);
    // Frame lines and the separator between text and button.
    QCOMPARE(colourAt(closed, QPoint(40, 16)), Black);
    QCOMPARE(colourAt(closed, QPoint(78, 8)), Black);
    QCOMPARE(colourAt(closed, QPoint(60, 8)), Black);

    drawing.ToggleListArea(clock, picture);
    // Reopened, it is 2505 twips tall, two pixels shorter than the first opening, yet the clock
    // rows below the heading match.
    QCOMPARE(twipsSize(picture), QSizeF(2280, 2505));
    QCOMPARE(picture.pos(), QPoint(178, 1));
    const QImage open = picture.image();
    QCOMPARE(colourAt(open, QPoint(70, 2)), AreaGrey);
    QCOMPARE(colourAt(open, QPoint(76, 8)), AreaGrey);
    QCOMPARE(colourAt(open, QPoint(100, 16)), Black);
    // The clock of the first opening shows again under the heading.
    QCOMPARE(open.copy(0, 17, 152, 150), firstOpening.copy(0, 17, 152, 150));

    drawing.ToggleListArea(clock, picture);
    QCOMPARE(twipsSize(picture), QSizeF(1185, 255));
    // A second close gives the identical image, so the drawing does not depend on how many times
    // it was toggled.
    QCOMPARE(picture.image(), closed);
}

void ClockDrawingTest::toggleLeavesFixedHeadingAlone()
{
    ClockPicturesFixture fixture;
    PictureBox &picture = *fixture.fixedPicture;
    ClockRecord &clock = fixture.clocks.clock(1);
    const ClockDrawing drawing = fixture.clocks.drawing();
    drawing.DrawClock(clock, picture);
    const QImage before = picture.image();

    drawing.ToggleListArea(clock, picture);

    // The fixed picture keeps its designed 2655 by 2775 twips and its pixels; only the drop-down
    // picture changes on toggling.
    QCOMPARE(twipsSize(picture), QSizeF(2655, 2775));
    QCOMPARE(picture.image(), before);
}

void ClockDrawingTest::printAlignedAlignments()
{
    ClockPicturesFixture fixture;
    const ClockDrawing drawing = fixture.clocks.drawing();
    const auto printed = [&](const QString &alignment) {
        PictureBox picture;
        // 1500 twips square is a 100 by 100 pixel picture without a frame, so ink rows are picture
        // rows.
        picture.setPlacement(0, 0, 1500, 1500);
        picture.setFramed(false);
        picture.setCurrentPosition(0, 0);
        ClockDrawing::ApplyFont(fixture.clocks.clock(1).AreaFont, picture);
        drawing.PrintAligned(picture, 0, 600, 1500, 900, QStringLiteral("Wg"), alignment, 0.5f);
        return picture.image();
    };
    const auto inkRows = [](const QImage &image) {
        // First row holding any black pixel, or -1 when there is none.
        int first = -1;
        for (int y = 0; y < image.height() && first < 0; ++y) {
            for (int x = 0; x < image.width() && first < 0; ++x) {
                if (colourAt(image, QPoint(x, y)) == Black)
                    first = y;
            }
        }
        return first;
    };

    // Alignment names match without regard to case.
    QCOMPARE(printed(QStringLiteral("Center")), printed(QStringLiteral("center")));
    // Centred in rows 40 to 60; an unknown alignment prints at the current
    // position, the top-left corner.
    QVERIFY(inkRows(printed(QStringLiteral("center"))) >= 40);
    QVERIFY(inkRows(printed(QStringLiteral("middle"))) < 10);
}

QTEST_MAIN(ClockDrawingTest)
#include "tst_clockdrawing.moc"
