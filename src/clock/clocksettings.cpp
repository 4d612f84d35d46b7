/*
 * Applies one numbered appearance command to a clock record. Each command flips or cycles one
 * setting between fixed values, and any number outside 0 to 14 does nothing. Lengths are built
 * from the given twips per pixel, so the toggles compare against the same pixel multiples the
 * defaults use.
 */
#include "clock/clocksettings.h"

#include "clock/clockrecord.h"
#include "clock/sixteenbit.h"

namespace {

constexpr std::int16_t Flat = 0;
constexpr std::int16_t Raised = 1;
constexpr std::int16_t Sunken = 2;

// first -> second (secondWidth) -> flat (0) -> first (firstWidth) -> ...
void cycleBevel(std::int16_t &style, std::int16_t &width, std::int16_t first, std::int16_t firstWidth,
                std::int16_t second, std::int16_t secondWidth)
{
    if (style == first) {
        style = second;
        width = secondWidth;
    } else if (style == second) {
        style = Flat;
        width = 0;
    } else {
        style = first;
        width = firstWidth;
    }
}

void alternate(ClockPalette::Colour &colour, int paletteEntry, int otherEntry)
{
    // Heading colour entry 3 goes to 4, and 4 goes back to 3; a colour that is neither of the two
    // also becomes the first entry.
    colour = colour == ClockPalette::entry(paletteEntry) ? ClockPalette::entry(otherEntry)
                                                         : ClockPalette::entry(paletteEntry);
}

void toggleFont(ClockFont &font, int paletteEntry, int otherEntry)
{
    font.Bold = SixteenBit::toggled(font.Bold);
    font.Italic = SixteenBit::toggled(font.Italic);
    alternate(font.Color, paletteEntry, otherEntry);
}

} // namespace

void ClockSettings::apply(ClockRecord &clock, int command, std::int16_t onePixel)
{
    const auto px = [onePixel](int count) { return std::int16_t(count * onePixel); };
    switch (command) {
    case 0:
        // Any height other than 40 pixels, including a drop-down heading's height, becomes 40
        // pixels.
        clock.HeadingHeight = clock.HeadingHeight == px(40) ? px(32) : px(40);
        break;
    case 1:
        // Raised at 3 pixels goes to sunken at 2 pixels, then to flat, then back to raised; an
        // unknown style restarts at raised.
        cycleBevel(clock.HeadingBevel, clock.HeadingBevelWidth, Raised, px(3), Sunken, px(2));
        break;
    case 2:
        alternate(clock.HeadingColor, 3, 4);
        break;
    case 3:
        clock.HeadingInnerBorder = SixteenBit::toggled(clock.HeadingInnerBorder);
        break;
    case 4:
        toggleFont(clock.HeadingFont, 15, 10);
        break;
    case 5:
        // The AM/PM cycle starts with sunken at one pixel, the reverse of the other bevel cycles.
        cycleBevel(clock.AmPmBevel, clock.AmPmBevelWidth, Sunken, px(1), Raised, px(2));
        break;
    case 6:
        toggleFont(clock.AmPmFont, 1, 3);
        break;
    case 7:
        cycleBevel(clock.AreaBevel, clock.AreaBevelWidth, Raised, px(2), Sunken, px(2));
        break;
    case 8:
        alternate(clock.AreaColor, 7, 11);
        break;
    case 9:
        toggleFont(clock.AreaFont, 0, 5);
        break;
    case 10:
        alternate(clock.HandsColor, 0, 5);
        break;
    case 11:
        // Any width other than 3, including 1, becomes 3.
        clock.HandsWidth = clock.HandsWidth == 3 ? 1 : 3;
        break;
    case 12:
        cycleBevel(clock.HourBevel, clock.HourBevelWidth, Raised, px(2), Sunken, px(2));
        break;
    case 13:
        alternate(clock.HourColor, 11, 12);
        break;
    case 14:
        alternate(clock.MinuteColor, 15, 4);
        break;
    default:
        break;
    }
}
