/*
 * Draws the analogue clock into a picture box using line, box, point, circle and print calls.
 * DrawClock lays out the whole picture and stores the face centre and radius in the record. It
 * then draws the area, the AM/PM boxes, the minute dots, the hour squares and the hands. DrawHands
 * later redraws only the hands and the time text from those stored values, so DrawClock must run
 * first. Heading work goes to DropDownHeading for layout 2 and to the fixed-heading helpers for
 * any other layout.
 */
#include "clock/clockdrawing.h"

#include "clock/clockrecord.h"
#include "clock/clocktimetext.h"
#include "clock/dropdownheading.h"
#include "clock/picturebox.h"
#include "clock/sixteenbit.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int FlatStyle = 0;
constexpr int RaisedStyle = 1;
constexpr int SunkenStyle = 2;
// The centre square's bevel is 4 twips wide, less than a pixel, so it gets
// no ring at ordinary resolutions.
constexpr std::int16_t CentreSquareBevelWidth = 4;

double radians(double degrees)
{
    return degrees * ClockDrawing::Pi / 180;
}

std::int16_t toSixteenBit(double value)
{
    return SixteenBit::fromReal(value);
}

} // namespace

ClockDrawing::ClockDrawing(std::int16_t onePixel)
    : m_onePixel(onePixel)
{
}

std::int16_t ClockDrawing::pixels(int count) const
{
    // Multiplies in int, then narrows to 16 bits; at 15 twips per pixel, pixels(21) is 315.
    return std::int16_t(count * m_onePixel);
}

void ClockDrawing::DrawBevelBox(PictureBox &picture, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                std::int16_t y2, ClockPalette::Colour fill, std::int16_t style, std::int16_t width,
                                std::int16_t innerBorder) const
{
    picture.setFillColor(fill);
    picture.setDrawWidth(1);
    // With an inner border the box is drawn inset by the bevel width, with palette entry 0 as its
    // colour argument, leaving room for the bevel rings outside it; otherwise the box covers the
    // whole rectangle in the fill colour.
    if (innerBorder != 0)
        picture.box(x1 + width, y1 + width, x2 - width, y2 - width, ClockPalette::entry(0));
    else
        picture.box(x1, y1, x2, y2, fill);

    if (style != RaisedStyle && style != SunkenStyle)
        return;
    const ClockPalette::Colour dark = ClockPalette::bevelDark();
    const ClockPalette::Colour light = ClockPalette::bevelLight();
    // Raised puts the light shade on the top and left and the dark shade on the bottom and right;
    // sunken swaps them.
    const ClockPalette::Colour bottomRight = style == RaisedStyle ? dark : light;
    const ClockPalette::Colour topLeft = style == RaisedStyle ? light : dark;
    const std::int16_t px = pixels(1);
    // Index of the innermost ring. A 30-twip width at 15 twips per pixel gives 1, so rings 0 and 1
    // are drawn. A width under one pixel gives a negative value and no rings, as the centre
    // square's 4 twips do.
    const double lastRing = double(width - px) / px;
    // The right edge goes after the top edge, so each ring's top-right corner
    // takes the right edge's colour; the line ends left out make the rings
    // meet without overlaps.
    for (int ring = 0; ring <= lastRing; ++ring) {
        const std::int16_t d = pixels(ring);
        picture.line(x1 + d, y2 - d, x2 - d + px, y2 - d, bottomRight);
        picture.line(x1 + d, y1 + d, x2 - d + px, y1 + d, topLeft);
        picture.line(x2 - d, y1 + d, x2 - d, y2 - d, bottomRight);
        picture.line(x1 + d, y1 + d, x1 + d, y2 - d, topLeft);
    }
}

void ClockDrawing::PrintAligned(PictureBox &picture, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                std::int16_t y2, const QString &text, const QString &alignment,
                                float verticalFactor) const
{
    const QString how = alignment.toLower();
    const float textWidth = float(picture.textWidth(text));
    float x = 0;
    if (how == QLatin1String("left")) {
        x = x1;
    } else if (how == QLatin1String("right")) {
        x = x2 - textWidth;
    } else if (how == QLatin1String("center")) {
        // Adds half of the width left over after the text to x1; with x1 0, x2 1000 and text 400
        // wide, x is 300.
        x = x1 + (float(x2 - x1) / 2 - textWidth / 2);
    } else {
        // This fallback prints at the current position and ignores both the rectangle and the
        // vertical factor.
        picture.print(text);
        return;
    }
    const float textHeight = float(picture.textHeight(text));
    // Adds verticalFactor of the free height to y1; with y1 100, y2 400, text 200 high and a
    // factor of 0.5, y is 150.
    const float y = y1 + (float(y2 - y1) * verticalFactor - textHeight * verticalFactor);
    picture.setCurrentPosition(x, y);
    picture.print(text);
}

void ClockDrawing::ApplyFont(const ClockFont &font, PictureBox &picture)
{
    QFont face(font.Name);
    // A size of 0 or less keeps the face's default point size. Bold and Italic are on for any
    // nonzero value.
    if (font.Size > 0)
        face.setPointSize(font.Size);
    face.setBold(font.Bold != 0);
    face.setItalic(font.Italic != 0);
    picture.setDrawingFont(face);
    picture.setForeColor(font.Color);
}

void ClockDrawing::DrawClock(ClockRecord &clock, PictureBox &picture) const
{
    picture.setFramed(false);
    picture.setBackColor(picture.windowBackColor());
    if (clock.HeadingLayout == DropDownLayout)
        DropDownHeading(*this, m_onePixel).drawOpened(clock, picture);
    else
        drawFixedHeading(clock, picture);

    const double width = picture.innerWidth();
    const double height = picture.innerHeight();
    const std::int16_t headingHeight = clock.HeadingHeight;
    // halfArea is half the height below the heading. The centre sits that far below the heading's
    // bottom edge and halfway across.
    const double halfArea = (height - headingHeight) / 2;
    clock.CenterX = toSixteenBit(width / 2);
    clock.CenterY = toSixteenBit(halfArea + headingHeight);
    // The face takes 72 % of the smaller half-size of the area under the
    // heading.
    const std::int16_t halfSize = halfArea > clock.CenterX ? clock.CenterX : std::int16_t(clock.CenterY - headingHeight);
    clock.Radius = toSixteenBit(halfSize - halfSize * 0.28);

    // The area box runs from one pixel inside the left edge and one pixel below the heading, to
    // two pixels short of the right and bottom edges; it never has an inner border.
    DrawBevelBox(picture, pixels(1), headingHeight + pixels(1), toSixteenBit(width - pixels(2)),
                 toSixteenBit(std::floor(height) - pixels(2)), clock.AreaColor, clock.AreaBevel,
                 clock.AreaBevelWidth, SixteenBit::False);
    DrawAmPm(clock, picture, ClockTimeText::afternoon(clock.ClockTime) ? 1 : 0);
    drawMinuteDots(clock, picture);
    // The area font must be set before drawHourMarks, which prints the numerals in whatever font
    // the picture holds.
    ApplyFont(clock.AreaFont, picture);
    drawHourMarks(clock, picture);
    DrawHands(clock, picture);
}

void ClockDrawing::drawFixedHeading(const ClockRecord &clock, PictureBox &picture) const
{
    const double width = picture.innerWidth();
    const double height = picture.innerHeight();
    const ClockPalette::Colour black = ClockPalette::entry(0);
    const std::int16_t px = pixels(1);
    // A black one-pixel frame around the whole picture; the right and bottom lines are drawn one
    // pixel in so they stay inside it.
    picture.line(0, 0, width, 0, black);
    picture.line(0, height - px, width, height - px, black);
    picture.line(width - px, 0, width - px, height, black);
    picture.line(0, 0, 0, height, black);
    // The heading box starts one pixel inside the frame and ends one pixel above the heading
    // height.
    DrawBevelBox(picture, px, px, toSixteenBit(width - pixels(2)), clock.HeadingHeight - px, clock.HeadingColor,
                 clock.HeadingBevel, clock.HeadingBevelWidth, clock.HeadingInnerBorder);
}

void ClockDrawing::DrawAmPm(const ClockRecord &clock, PictureBox &picture, std::int16_t afternoon) const
{
    ApplyFont(clock.AmPmFont, picture);
    if (afternoon != 0 && afternoon != 1)
        return;
    const double width = picture.innerWidth();
    const std::int16_t inset = clock.AreaBevelWidth;
    // The AM area ends AmPmWidth from the picture's left edge while the PM
    // area is AmPmWidth wide, so the two are not of equal width.
    drawAmPmBox(clock, picture, inset + pixels(2), clock.AmPmWidth, afternoon == 0, QStringLiteral("am"));
    // The PM box ends as far from the right edge as the AM box starts from the left edge: the area
    // bevel width plus two pixels.
    drawAmPmBox(clock, picture, toSixteenBit(width - clock.AmPmWidth - inset - pixels(2)),
                toSixteenBit(width - inset - pixels(2)), afternoon == 1, QStringLiteral("pm"));
}

void ClockDrawing::drawAmPmBox(const ClockRecord &clock, PictureBox &picture, std::int16_t x1, std::int16_t x2,
                               bool current, const QString &text) const
{
    // Both boxes start below the heading and the area bevel, and end AmPmHeight below the
    // heading's bottom edge.
    const std::int16_t y1 = clock.HeadingHeight + clock.AreaBevelWidth + pixels(2);
    const std::int16_t y2 = clock.HeadingHeight + clock.AmPmHeight;
    // The current half gets the hour colour and an inner border; the other half gets the area
    // colour and no border.
    DrawBevelBox(picture, x1, y1, x2, y2, current ? clock.HourColor : clock.AreaColor, clock.AmPmBevel,
                 clock.AmPmBevelWidth, current ? SixteenBit::True : SixteenBit::False);
    PrintAligned(picture, x1, y1, x2, y2, text, QStringLiteral("center"), 0.5f);
}

void ClockDrawing::drawMinuteDots(const ClockRecord &clock, PictureBox &picture) const
{
    // Sixty dots, one every 6 degrees from 0 through 354, on the circle of radius Radius.
    for (int angle = 0; angle <= 354; angle += 6) {
        picture.point(clock.CenterX + std::cos(radians(angle)) * clock.Radius,
                      clock.CenterY + std::sin(radians(angle)) * clock.Radius, clock.MinuteColor);
    }
}

void ClockDrawing::drawHourMarks(const ClockRecord &clock, PictureBox &picture) const
{
    const float centreX = clock.CenterX;
    const float centreY = clock.CenterY;
    const float squareHalf = pixels(3);
    const float radius = clock.Radius;
    // Numerals sit twelve pixels beyond the ring, truncated to 16 bits.
    const float numeralDistance = std::int16_t(clock.Radius + pixels(12));
    // Twelve angles from -330 to 0 in steps of 30. The sine offset is subtracted, so positive
    // angles point up the screen.
    for (int angle = -330; angle <= 0; angle += 30) {
        const float c = float(std::cos(radians(angle)));
        const float s = float(std::sin(radians(angle)));
        DrawBevelBox(picture, toSixteenBit(centreX + c * radius - squareHalf),
                     toSixteenBit(centreY - s * radius - squareHalf), toSixteenBit(centreX + c * radius + squareHalf),
                     toSixteenBit(centreY - s * radius + squareHalf), clock.HourColor, clock.HourBevel,
                     clock.HourBevelWidth, SixteenBit::False);
        // Angle -90 gives |-3 - 3| = 6 and angle 0 gives 3. The angles -330 and -300 are
        // special-cased because the formula would give 14 and 13 for them.
        const int numeral = angle == -330 ? 2 : angle == -300 ? 1 : std::abs(angle / 30 - 3);
        // The rectangle has no height and ends at the numeral's point, so
        // the text sits centred 1.5 pixels to the left of that point.
        const float numeralX = centreX + c * numeralDistance;
        const float numeralY = centreY - s * numeralDistance;
        PrintAligned(picture, toSixteenBit(numeralX - squareHalf), toSixteenBit(numeralY), toSixteenBit(numeralX),
                     toSixteenBit(numeralY), QLatin1Char(' ') + QString::number(numeral), QStringLiteral("center"),
                     0.5f);
    }
}

void ClockDrawing::DrawHands(const ClockRecord &clock, PictureBox &picture) const
{
    // Wipe the old hands; the dots and hour squares lie on the ring of
    // radius Radius, outside the disc.
    picture.setFillColor(clock.AreaColor);
    // The disc stops 5 pixels inside the ring, 2 pixels clear of the inner edges of the hour
    // squares, which reach 3 pixels in.
    picture.circle(clock.CenterX, clock.CenterY, clock.Radius - pixels(5), clock.AreaColor);
    picture.setDrawWidth(clock.HandsWidth);

    const int minutes = ClockTimeText::minutes(clock.ClockTime);
    // For minutes 1 to 15 the angle is (15 - m) * 6, so 5 minutes gives 60 degrees. Otherwise it
    // is |m - 75| * 6, so 30 minutes gives 270 (straight down) and 0 gives 450 (the same as 90,
    // straight up).
    const double minuteAngle = (minutes >= 1 && minutes <= 15 ? 15 - minutes : std::abs(minutes - 75)) * 6.0;
    drawHand(clock, picture, minuteAngle, std::int16_t(clock.Radius - pixels(8)));

    const int hour = ClockTimeText::hour12(clock.ClockTime);
    const double hourOnDial = hour + minutes / 60.0;
    // Hour 2 at 30 minutes gives (3 - 2.5) * 30 = 15 degrees. Hour 6 at 0 minutes gives |6 - 15| *
    // 30 = 270, straight down.
    const double hourAngle = (hour >= 1 && hour <= 3 ? 3 - hourOnDial : std::abs(hourOnDial - 15)) * 30;
    drawHand(clock, picture, hourAngle, std::int16_t(clock.Radius - pixels(21)));

    // Drawn after both hands, so it covers the point where they meet.
    DrawBevelBox(picture, clock.CenterX - pixels(3), clock.CenterY - pixels(3), clock.CenterX + pixels(3),
                 clock.CenterY + pixels(3), clock.HourColor, RaisedStyle, CentreSquareBevelWidth, SixteenBit::False);

    // Switches to the heading font for the time text; the area font set during DrawClock would
    // otherwise still be current.
    ApplyFont(clock.HeadingFont, picture);
    if (clock.HeadingLayout == DropDownLayout)
        DropDownHeading(*this, m_onePixel).printTime(clock, picture);
    else
        printFixedHeadingTime(clock, picture);
}

void ClockDrawing::drawHand(const ClockRecord &clock, PictureBox &picture, double angle, std::int16_t length) const
{
    // The sine is subtracted, so positive angles point up the screen.
    picture.line(clock.CenterX, clock.CenterY, clock.CenterX + std::cos(radians(angle)) * length,
                 clock.CenterY - std::sin(radians(angle)) * length, clock.HandsColor);
}

void ClockDrawing::printFixedHeadingTime(const ClockRecord &clock, PictureBox &picture) const
{
    const std::int16_t bevel = clock.HeadingBevelWidth;
    // The time box sits two pixels inside the heading bevel at the left, top and bottom, and three
    // pixels at the right; one value serves as both left and top.
    const std::int16_t left = bevel + pixels(2);
    const std::int16_t right = toSixteenBit(picture.innerWidth() - bevel - pixels(3));
    const std::int16_t bottom = clock.HeadingHeight - bevel - pixels(2);
    // A flat box in the heading colour wipes the previous time text before the new text is
    // printed.
    DrawBevelBox(picture, left, left, right, bottom, clock.HeadingColor, FlatStyle, 0, SixteenBit::False);
    PrintAligned(picture, left, left, right, bottom, ClockTimeText::headingText(clock.ClockTime),
                 QStringLiteral("center"), 0.5f);
}

void ClockDrawing::ToggleListArea(const ClockRecord &clock, PictureBox &picture) const
{
    if (clock.HeadingLayout == DropDownLayout)
        DropDownHeading(*this, m_onePixel).toggle(clock, picture);
}
