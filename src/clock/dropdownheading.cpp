/*
 * Draws a clock's drop-down heading into a PictureBox and switches it between closed and open,
 * with all distances in twips and px scaling pixel counts by onePixel. drawOpened enlarges the
 * picture and draws the frame, button and arrow; printTime rewrites the time; toggle only redraws
 * the button and the line under the heading, then resizes. Open or closed is worked out each time
 * from the picture's inner height.
 */
#include "clock/dropdownheading.h"

#include "clock/clockdrawing.h"
#include "clock/clockrecord.h"
#include "clock/clocktimetext.h"
#include "clock/picturebox.h"
#include "clock/sixteenbit.h"

#include <cmath>

namespace {

constexpr int Black = 0;
constexpr int DarkGrey = 8;
constexpr int LightGrey = 7;
constexpr int White = 15;

} // namespace

DropDownHeading::DropDownHeading(const ClockDrawing &drawing, std::int16_t onePixel)
    : m_drawing(drawing)
    , m_onePixel(onePixel)
{
}

std::int16_t DropDownHeading::px(int count) const
{
    // With onePixel 15, px(18) is 270 twips.
    return std::int16_t(count * m_onePixel);
}

bool DropDownHeading::isOpen(const ClockRecord &clock, const PictureBox &picture, std::int16_t onePixel)
{
    return picture.innerHeight() > clock.HeadingHeight + onePixel;
}

bool DropDownHeading::isClosed(const ClockRecord &clock, const PictureBox &picture, std::int16_t onePixel)
{
    // Closed is exactly the height toggle shrinks to, HeadingHeight plus one pixel, which the
    // inner height matches only when the picture has no frame; anything taller is open.
    return picture.innerHeight() == clock.HeadingHeight + onePixel;
}

void DropDownHeading::drawOpened(const ClockRecord &clock, PictureBox &picture) const
{
    picture.resizeTwips(clock.ListWidth + px(2), picture.heightTwips() + clock.ListHeight);

    const std::int16_t headingWidth = clock.HeadingWidth;
    const std::int16_t headingHeight = clock.HeadingHeight;
    const ClockPalette::Colour black = ClockPalette::entry(Black);
    // The bevelled text area stops 18 pixels short of the heading's right edge, leaving room for
    // the separator at 17 and the 16-pixel button face.
    m_drawing.DrawBevelBox(picture, px(1), px(1), headingWidth - px(18), headingHeight - px(1), clock.HeadingColor,
                           clock.HeadingBevel, clock.HeadingBevelWidth, clock.HeadingInnerBorder);
    picture.filledBox(headingWidth - px(16), 0, headingWidth, headingHeight, ClockPalette::entry(LightGrey));

    // The arrow: four rows of 7, 5, 3 and 1 pixels pointing down.
    const int arrowTop = int(std::floor(headingHeight / 2.0)) - px(2);
    // Row 1 runs from w-11 to w-4 pixels and, as line leaves out its end point, fills 7 pixels;
    // each row moves both ends one pixel inwards, so row 4 fills only w-8.
    for (int row = 1; row <= 4; ++row) {
        const std::int16_t d = px(row);
        picture.line(headingWidth + d - px(12), arrowTop + d, headingWidth - d - px(3), arrowTop + d, black);
    }

    // Read after the resize so the frame follows the enlarged size; the right and bottom lines sit
    // on the last pixel column and row.
    const double width = picture.innerWidth();
    const double height = picture.innerHeight();
    picture.line(0, 0, headingWidth + px(1), 0, black);
    picture.line(headingWidth + px(1), 0, headingWidth + px(1), headingHeight + px(1), black);
    // The separator between the text and the button.
    picture.line(headingWidth - px(17), 0, headingWidth - px(17), headingHeight + px(1), black);
    picture.line(0, headingHeight, width, headingHeight, black);
    picture.line(width - px(1), headingHeight + px(1), width - px(1), height, black);
    picture.line(0, 0, 0, height, black);
    picture.line(0, height - px(1), width, height - px(1), black);
}

void DropDownHeading::printTime(const ClockRecord &clock, PictureBox &picture) const
{
    const std::int16_t bevel = clock.HeadingBevelWidth;
    const std::int16_t right = clock.HeadingWidth - bevel - px(18);
    const std::int16_t bottom = clock.HeadingHeight - bevel - px(1);
    // The wipe starts one pixel inside the bevel and ends 18 pixels short of the heading's right
    // edge, clear of the button; the text starts a pixel below the wipe.
    m_drawing.DrawBevelBox(picture, bevel + px(1), bevel + px(1), right, bottom, clock.HeadingColor, 0, 0,
                           SixteenBit::False);
    m_drawing.PrintAligned(picture, bevel + px(1), bevel + px(2), right, bottom,
                           ClockTimeText::headingText(clock.ClockTime), QStringLiteral("center"), 0.5f);
}

void DropDownHeading::drawButtonLines(const ClockRecord &clock, PictureBox &picture, bool raised) const
{
    // Flat draws every line in light grey, the button face colour, covering the white, dark grey
    // and black edges of the raised look.
    const auto colour = [raised](int paletteEntry) {
        return ClockPalette::entry(raised ? paletteEntry : LightGrey);
    };
    const std::int16_t w = clock.HeadingWidth;
    const std::int16_t h = clock.HeadingHeight;
    // Forces one-pixel lines, whatever width earlier drawing left, so each line ends a pixel short
    // as these coordinates assume.
    picture.setDrawWidth(1);
    picture.line(w - px(14), px(2), w - px(1), px(2), colour(White));
    picture.line(w - px(13), h - px(3), w - px(1), h - px(3), colour(DarkGrey));
    picture.line(w - px(14), h - px(2), w, h - px(2), colour(Black));
    picture.line(w - px(2), px(3), w - px(2), h - px(2), colour(DarkGrey));
    picture.line(w - px(1), px(2), w - px(1), h - px(1), colour(Black));
    picture.line(w - px(14), px(2), w - px(14), h - px(3), colour(White));
}

void DropDownHeading::toggle(const ClockRecord &clock, PictureBox &picture) const
{
    const std::int16_t headingHeight = clock.HeadingHeight;
    const std::int16_t listRight = clock.ListWidth + px(2);
    if (isOpen(clock, picture, m_onePixel)) {
        drawButtonLines(clock, picture, true);
        // Wipe the part of the heading's bottom line right of the heading.
        picture.line(clock.HeadingWidth + px(2), headingHeight, listRight, headingHeight, picture.windowBackColor());
        picture.resizeTwips(clock.HeadingWidth + px(2), headingHeight + px(1));
    } else {
        // While the list is open the button looks flat.
        drawButtonLines(clock, picture, false);
        picture.line(clock.HeadingWidth, headingHeight, listRight, headingHeight, ClockPalette::entry(Black));
        // The persistent image still holds the clock of the first opening,
        // so enlarging the picture shows it again.
        picture.resizeTwips(listRight, headingHeight + clock.ListHeight + px(1));
    }
}
