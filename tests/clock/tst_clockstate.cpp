/*
 * Checks the clock's state logic without drawing it: the rounding of reals to sixteen-bit values,
 * the time text and the values read back from it, the settings commands, and the headings set when
 * the fixed and drop-down clocks are initialised. Each case builds its own ClockModule around a
 * PictureBox placed in twips. Expected sizes are written as pixels times 15, which holds only
 * because initTestCase confirms that scale. fieldsOf reduces a ClockRecord to the values one
 * command touches, so a case can check one group and prove the rest unchanged.
 */
#include "clock/clockmodule.h"
#include "clock/clocksettings.h"
#include "clock/clocktimetext.h"
#include "clock/picturebox.h"
#include "clock/sixteenbit.h"
#include "clocktestsupport.h"
#include "platform/twips.h"

#include <QTest>

using namespace ClockTestSupport;

namespace {

// Lets rows name a colour by its palette position inside the qint64 lists that fieldsOf returns.
ClockPalette::Colour paletteEntry(int index)
{
    return ClockPalette::entry(index);
}

// The fields a settings command changes, in the order the command lists them.
QList<qint64> fieldsOf(const ClockRecord &clock, int command)
{
    const auto font = [](const ClockFont &f) { return QList<qint64>{f.Bold, f.Italic, f.Color}; };
    // A bevel group lists its style before its width; a font group lists Bold, Italic, then Color.
    switch (command) {
    case 0: return {clock.HeadingHeight};
    case 1: return {clock.HeadingBevel, clock.HeadingBevelWidth};
    case 2: return {clock.HeadingColor};
    case 3: return {clock.HeadingInnerBorder};
    case 4: return font(clock.HeadingFont);
    case 5: return {clock.AmPmBevel, clock.AmPmBevelWidth};
    case 6: return font(clock.AmPmFont);
    case 7: return {clock.AreaBevel, clock.AreaBevelWidth};
    case 8: return {clock.AreaColor};
    case 9: return font(clock.AreaFont);
    case 10: return {clock.HandsColor};
    case 11: return {clock.HandsWidth};
    case 12: return {clock.HourBevel, clock.HourBevelWidth};
    case 13: return {clock.HourColor};
    case 14: return {clock.MinuteColor};
    default: return {};
    }
}

} // namespace

class ClockStateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void halvesGoToEven_data();
    void halvesGoToEven();
    void timeValues_data();
    void timeValues();
    void settingsCommands_data();
    void settingsCommands();
    void settingsKeepTheTime();
    void initialHeadings();
};

// Every twip figure below assumes 15 twips per pixel; if this fails, QTest runs none of the other
// cases.
void ClockStateTest::initTestCase()
{
    QCOMPARE(Twips::perPixel(), 15.0);
}

void ClockStateTest::halvesGoToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("converted");

    // Exact halves go to the even neighbour either way: 1327.5 up to 1328, 1326.5 down to 1326,
    // -0.5 to 0 and -1.5 to -2.
    QTest::newRow("1327.5 up") << 1327.5 << 1328;
    QTest::newRow("1326.5 down") << 1326.5 << 1326;
    QTest::newRow("-0.5 to zero") << -0.5 << 0;
    QTest::newRow("-1.5 to -2") << -1.5 << -2;
    // Other values round to the nearest integer: 783.36 to 783, 826.56 to 827.
    QTest::newRow("783.36") << 783.36 << 783;
    QTest::newRow("826.56") << 826.56 << 827;
}

void ClockStateTest::halvesGoToEven()
{
    QFETCH(double, value);
    QTEST(int(SixteenBit::fromReal(value)), "converted");
}

void ClockStateTest::timeValues_data()
{
    QTest::addColumn<float>("secondsSinceMidnight");
    QTest::addColumn<QString>("clockTime");
    QTest::addColumn<int>("hour12");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("afternoon");
    QTest::addColumn<QString>("headingText");

    // Both 12 o'clock hours read 12: pm from noon, am from midnight.
    QTest::newRow("noon") << hoursMinutes(12, 5) << "12:05 pm" << 12 << 5 << true << "12:05  pm";
    QTest::newRow("after midnight") << hoursMinutes(0, 40) << "12:40 am" << 12 << 40 << false << "12:40  am";
    // The extra 59.9 seconds stay inside minute 35, so seconds are dropped, not rounded up. The
    // stored text pads the hour to two digits; the heading drops that zero and puts two spaces
    // before am or pm.
    QTest::newRow("afternoon, no leading zero in heading")
        << hoursMinutes(14, 35) + 59.9f << "02:35 pm" << 2 << 35 << true << "2:35  pm";
    QTest::newRow("last morning minute") << hoursMinutes(11, 59) << "11:59 am" << 11 << 59 << false << "11:59  am";
    QTest::newRow("last minute of the day") << hoursMinutes(23, 59) << "11:59 pm" << 11 << 59 << true << "11:59  pm";
}

void ClockStateTest::timeValues()
{
    QFETCH(float, secondsSinceMidnight);
    QFETCH(QString, clockTime);

    // The hour, minutes and afternoon flag are parsed back from this text, so they rest on the
    // format compared first.
    const QString text = ClockTimeText::format(secondsSinceMidnight);
    QCOMPARE(text, clockTime);
    QTEST(int(ClockTimeText::hour12(text)), "hour12");
    QTEST(int(ClockTimeText::minutes(text)), "minutes");
    QTEST(ClockTimeText::afternoon(text), "afternoon");
    QTEST(ClockTimeText::headingText(text), "headingText");
}

void ClockStateTest::settingsCommands_data()
{
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QList<qint64>>("expected");

    // Sizes are in twips, 15 to the pixel; switches are stored as -1 for on and 0 for off.
    const qint64 px = 15;
    const qint64 on = -1;
    const qint64 off = 0;
    // Each row presses one command one or more times and lists that group's values afterwards;
    // every press moves one step round the command's cycle, as the heading height goes from 40 to
    // 32 pixels and back.
    QTest::newRow("0 heading 40 to 32 px") << QList<int>{0} << QList<qint64>{32 * px};
    QTest::newRow("0 twice back to 40 px") << QList<int>{0, 0} << QList<qint64>{40 * px};
    // Bevel styles read 0 flat, 1 raised, 2 sunken, and each step sets its own width: raised to
    // sunken at 2 px, flat with width 0, then raised at 3 px, giving (1, 45).
    QTest::newRow("1 raised to sunken") << QList<int>{1} << QList<qint64>{2, 2 * px};
    QTest::newRow("1 sunken to flat") << QList<int>{1, 1} << QList<qint64>{0, 0};
    QTest::newRow("1 flat to raised 3 px") << QList<int>{1, 1, 1} << QList<qint64>{1, 3 * px};
    QTest::newRow("2 heading colour") << QList<int>{2} << QList<qint64>{paletteEntry(4)};
    QTest::newRow("2 twice") << QList<int>{2, 2} << QList<qint64>{paletteEntry(3)};
    QTest::newRow("3 inner border off") << QList<int>{3} << QList<qint64>{off};
    QTest::newRow("3 twice, on again") << QList<int>{3, 3} << QList<qint64>{on};
    QTest::newRow("4 heading font") << QList<int>{4} << QList<qint64>{off, off, paletteEntry(10)};
    QTest::newRow("4 twice") << QList<int>{4, 4} << QList<qint64>{on, on, paletteEntry(15)};
    QTest::newRow("5 sunken to raised") << QList<int>{5} << QList<qint64>{1, 2 * px};
    QTest::newRow("5 raised to flat") << QList<int>{5, 5} << QList<qint64>{0, 0};
    QTest::newRow("5 flat to sunken 1 px") << QList<int>{5, 5, 5} << QList<qint64>{2, px};
    QTest::newRow("6 am/pm font") << QList<int>{6} << QList<qint64>{on, on, paletteEntry(3)};
    QTest::newRow("6 twice") << QList<int>{6, 6} << QList<qint64>{off, off, paletteEntry(1)};
    QTest::newRow("7 raised to sunken") << QList<int>{7} << QList<qint64>{2, 2 * px};
    QTest::newRow("7 sunken to flat") << QList<int>{7, 7} << QList<qint64>{0, 0};
    QTest::newRow("7 flat to raised 2 px") << QList<int>{7, 7, 7} << QList<qint64>{1, 2 * px};
    QTest::newRow("8 area colour") << QList<int>{8} << QList<qint64>{paletteEntry(11)};
    QTest::newRow("8 twice") << QList<int>{8, 8} << QList<qint64>{paletteEntry(7)};
    QTest::newRow("9 numeral font") << QList<int>{9} << QList<qint64>{on, on, paletteEntry(5)};
    QTest::newRow("9 twice") << QList<int>{9, 9} << QList<qint64>{off, off, paletteEntry(0)};
    QTest::newRow("10 hands colour") << QList<int>{10} << QList<qint64>{paletteEntry(5)};
    QTest::newRow("10 twice") << QList<int>{10, 10} << QList<qint64>{paletteEntry(0)};
    // The hands width is a plain count, not twips: 1 after one press, 3 after two.
    QTest::newRow("11 hands 1 pixel") << QList<int>{11} << QList<qint64>{1};
    QTest::newRow("11 twice, 3 pixels") << QList<int>{11, 11} << QList<qint64>{3};
    QTest::newRow("12 raised to sunken") << QList<int>{12} << QList<qint64>{2, 2 * px};
    QTest::newRow("12 sunken to flat") << QList<int>{12, 12} << QList<qint64>{0, 0};
    QTest::newRow("12 flat to raised 2 px") << QList<int>{12, 12, 12} << QList<qint64>{1, 2 * px};
    QTest::newRow("13 hour colour") << QList<int>{13} << QList<qint64>{paletteEntry(12)};
    QTest::newRow("13 twice") << QList<int>{13, 13} << QList<qint64>{paletteEntry(11)};
    QTest::newRow("14 minute colour") << QList<int>{14} << QList<qint64>{paletteEntry(4)};
    QTest::newRow("14 twice") << QList<int>{14, 14} << QList<qint64>{paletteEntry(15)};
}

void ClockStateTest::settingsCommands()
{
    QFETCH(QList<int>, presses);
    QFETCH(QList<qint64>, expected);

    PictureBox picture;
    picture.setPlacement(0, 0, 2655, 2775);
    ClockModule clocks;
    clocks.InitFixedClock(picture);
    // clock refers to the module's own record, which the commands change in place; before is a
    // copy taken first.
    ClockRecord &clock = clocks.clock(1);
    const ClockRecord before = clock;

    for (int command : std::as_const(presses))
        ClockSettings::apply(clock, command, clocks.OnePixel);

    // A row repeats one command, so its first press names the group to check.
    const int command = presses.first();
    QCOMPARE(fieldsOf(clock, command), expected);
    // No other group changed.
    for (int other = 0; other < ClockSettings::CommandCount; ++other) {
        // Every other group must match the copy, which catches a command writing into a
        // neighbour's fields.
        if (other != command)
            QCOMPARE(fieldsOf(clock, other), fieldsOf(before, other));
    }
}

void ClockStateTest::settingsKeepTheTime()
{
    // The time is 14:35 at initialisation and 16:00 afterwards, so any command that re-read it
    // would give 04:00 pm.
    FixedTimeOfDay time(hoursMinutes(14, 35));
    PictureBox picture;
    picture.setPlacement(0, 0, 2655, 2775);
    ClockModule clocks;
    clocks.InitFixedClock(picture);
    time.set(hoursMinutes(16, 0));

    for (int command = 0; command < ClockSettings::CommandCount; ++command)
        ClockSettings::apply(clocks.clock(1), command, clocks.OnePixel);

    // The time text taken at initialisation survives every command.
    QCOMPARE(clocks.clock(1).ClockTime, QStringLiteral("02:35 pm"));
}

void ClockStateTest::initialHeadings()
{
    // Both pictures still have their two-pixel frame when initialised.
    PictureBox fixedPicture;
    // One pixel left of the window edge, as clock 1 sits in ClockWindow.
    fixedPicture.setPlacement(-15, 0, 2655, 2775);
    PictureBox dropDownPicture;
    dropDownPicture.setPlacement(2670, 15, 1215, 285);
    ClockModule clocks;
    clocks.InitFixedClock(fixedPicture);
    clocks.InitDropDownClock(dropDownPicture);

    QCOMPARE(clocks.OnePixel, 15);
    QCOMPARE(clocks.ThreePixels, 45);
    const ClockRecord &fixed = clocks.clock(1);
    // 600 twips is the 40-pixel heading that command 0 toggles; 2595 is the picture's 2655 less 60
    // twips, four pixels.
    QCOMPARE(fixed.HeadingHeight, 600);
    QCOMPARE(fixed.HeadingWidth, 2595);
    QCOMPARE(fixed.ListWidth, 0);
    const ClockRecord &dropDown = clocks.clock(2);
    // Only the drop-down clock has a list, 2250 twips (150 pixels) square; its heading width too
    // is its picture's 1215 less 60 twips.
    QCOMPARE(dropDown.HeadingLayout, 2);
    QCOMPARE(dropDown.HeadingHeight, 240);
    QCOMPARE(dropDown.HeadingWidth, 1155);
    QCOMPARE(dropDown.ListWidth, 2250);
    QCOMPARE(dropDown.ListHeight, 2250);
}

QTEST_MAIN(ClockStateTest)
#include "tst_clockstate.moc"
