/*
 * Sets up the two clock records with their default appearance. InitFixedClock first derives the
 * one-, two- and three-pixel sizes in twips from its picture. Every later length, including those
 * set by InitDropDownClock, is built from these sizes, so InitFixedClock must run first. Each init
 * sets the layout, applies that layout's heading-size rule, fills in its own heading settings, and
 * then applies the settings both clocks share, ending with the current time as text.
 */
#include "clock/clockmodule.h"

#include "clock/clocktimetext.h"
#include "clock/picturebox.h"
#include "clock/sixteenbit.h"
#include "platform/timeofday.h"

namespace {

constexpr std::int16_t FixedLayout = 0;
constexpr std::int16_t Flat = 0;
constexpr std::int16_t Raised = 1;
constexpr std::int16_t Sunken = 2;
// 8.25 points as a whole number of points.
constexpr std::int16_t SmallFontSize = 8;

ClockFont sansSerif(std::int16_t size, std::int16_t boldAndItalic, int paletteEntry)
{
    return ClockFont{QStringLiteral("MS Sans Serif"), size, boldAndItalic, boldAndItalic,
                     ClockPalette::entry(paletteEntry)};
}

} // namespace

ClockRecord &ClockModule::clock(int number)
{
    // Numbers 1 and 2 map to indexes 0 and 1; any other number makes at() throw std::out_of_range.
    return Clocks.at(std::size_t(number - 1));
}

const ClockRecord &ClockModule::clock(int number) const
{
    return Clocks.at(std::size_t(number - 1));
}

std::int16_t ClockModule::px(int count) const
{
    return std::int16_t(count * OnePixel);
}

void ClockModule::InitFixedClock(const PictureBox &picture)
{
    // At 15 twips per pixel this gives OnePixel 15, TwoPixels 30 and ThreePixels 45.
    OnePixel = SixteenBit::fromReal(picture.twipsPerPixel());
    TwoPixels = std::int16_t(2 * OnePixel);
    ThreePixels = std::int16_t(3 * OnePixel);

    ClockRecord &fixed = clock(1);
    fixed.HeadingLayout = FixedLayout;
    applyHeadingRule(fixed, picture);
    // Taken while the picture still has its frame; the first drawing takes
    // the frame off.
    fixed.HeadingWidth = SixteenBit::fromReal(picture.innerWidth());
    fixed.HeadingBevel = Raised;
    fixed.HeadingBevelWidth = ThreePixels;
    fixed.HeadingInnerBorder = SixteenBit::True;
    fixed.HeadingColor = ClockPalette::entry(3);
    fixed.HeadingFont = sansSerif(10, SixteenBit::True, 15);
    applySharedSettings(fixed);
}

void ClockModule::InitDropDownClock(const PictureBox &picture)
{
    ClockRecord &dropDown = clock(2);
    dropDown.HeadingLayout = ClockDrawing::DropDownLayout;
    applyHeadingRule(dropDown, picture);
    dropDown.HeadingWidth = SixteenBit::fromReal(picture.innerWidth());
    dropDown.HeadingBevel = Flat;
    dropDown.HeadingBevelWidth = 0;
    dropDown.HeadingInnerBorder = SixteenBit::False;
    dropDown.HeadingColor = ClockPalette::entry(15);
    dropDown.HeadingFont = sansSerif(SmallFontSize, SixteenBit::False, 0);
    applySharedSettings(dropDown);
}

void ClockModule::applyHeadingRule(ClockRecord &clock, const PictureBox &picture) const
{
    if (clock.HeadingLayout != FixedLayout) {
        // A drop-down heading is as tall as the picture plus one pixel; a 300-twip picture at 15
        // twips per pixel gives 315.
        clock.HeadingHeight = SixteenBit::fromReal(picture.innerHeight() + OnePixel);
        clock.ListHeight = px(150);
        clock.ListWidth = px(150);
    } else {
        // A fixed heading is 40 pixels high, the value that settings command 0 toggles against 32
        // pixels.
        clock.HeadingHeight = px(40);
    }
}

void ClockModule::applySharedSettings(ClockRecord &clock) const
{
    clock.AreaBevel = Raised;
    clock.AreaBevelWidth = TwoPixels;
    clock.AreaColor = ClockPalette::entry(7);
    clock.AreaFont = sansSerif(SmallFontSize, SixteenBit::False, 0);
    // The geometry is zeroed here and filled in by the first full drawing.
    clock.CenterX = 0;
    clock.CenterY = 0;
    clock.Radius = 0;
    clock.HandsColor = ClockPalette::entry(0);
    clock.HandsWidth = 3;
    clock.AmPmWidth = px(25);
    clock.AmPmHeight = px(20);
    clock.AmPmBevel = Sunken;
    clock.AmPmBevelWidth = OnePixel;
    clock.AmPmFont = sansSerif(SmallFontSize, SixteenBit::False, 1);
    clock.HourBevel = Raised;
    clock.HourBevelWidth = TwoPixels;
    clock.HourColor = ClockPalette::entry(11);
    clock.MinuteColor = ClockPalette::entry(15);
    clock.ClockTime = ClockTimeText::format(TimeOfDay::now());
}
