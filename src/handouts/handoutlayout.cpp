/*
 * Turns paper, slide count and notes choice into rectangles in points: body() inside the margins,
 * footer() under it, and places(), which cuts body() into an even grid or into rows with notes and
 * fits the slide's proportion into each cell with slideIn().
 */
#include "handouts/handoutlayout.h"

#include <algorithm>

namespace {

// The slide window's proportion, 9600 by 7350 twips.
constexpr qreal SlideAspect = 9600.0 / 7350.0;
// In points: half an inch all round, the band kept for the footer, and the space between cells.
constexpr qreal Margin = 36.0;
constexpr qreal FooterHeight = 18.0;
constexpr qreal Gap = 14.0;
// With notes beside them the slides take this share of a row.
constexpr qreal SlideShareOfRow = 0.55;

// The largest rectangle of the slide's proportion within the cell, at the
// cell's top and centred across it (at its left with notes beside).
QRectF slideIn(const QRectF &cell, bool atLeft)
{
    const QSizeF size = QSizeF(SlideAspect, 1.0).scaled(cell.size(), Qt::KeepAspectRatio);
    const qreal left = atLeft ? cell.left() : cell.left() + (cell.width() - size.width()) / 2;
    return {QPointF(left, cell.top()), size};
}

} // namespace

const QList<int> &HandoutLayout::slideCounts()
{
    static const QList<int> counts{1, 2, 4, 6};
    return counts;
}

HandoutLayout::HandoutLayout(QPageSize::PageSizeId paper, int slidesPerPage, bool withNotes)
    : m_paper(paper)
    , m_withNotes(withNotes)
{
    const QList<int> &counts = slideCounts();
    // The first offered count not below the one asked: 3 gives 4, 0 or less gives 1, and 7 runs
    // past the end and gives 6.
    const auto offered = std::lower_bound(counts.begin(), counts.end(), slidesPerPage);
    m_perPage = offered == counts.end() ? counts.last() : *offered;
}

QRectF HandoutLayout::page() const
{
    return QRectF(QPointF(), QPageSize(m_paper).sizePoints());
}

QRectF HandoutLayout::body() const
{
    return page().adjusted(Margin, Margin, -Margin, -Margin - FooterHeight);
}

QRectF HandoutLayout::footer() const
{
    const QRectF inside = page().adjusted(Margin, Margin, -Margin, -Margin);
    // The footer starts half a gap below the body's bottom, so 18 − 7 leaves an 11-point band.
    return {inside.left(), inside.bottom() - FooterHeight + Gap / 2, inside.width(), FooterHeight - Gap / 2};
}

QList<HandoutLayout::Place> HandoutLayout::places() const
{
    if (m_withNotes)
        return rowsWithNotes();
    switch (m_perPage) {
    case 1:
        return gridPlaces(1, 1);
    case 2:
        return gridPlaces(1, 2);
    case 4:
        return gridPlaces(2, 2);
    default:
        return gridPlaces(2, 3);
    }
}

QList<HandoutLayout::Place> HandoutLayout::gridPlaces(int columns, int rows) const
{
    const QRectF area = body();
    // On A4, 595 points wide, the body is 523 wide and two columns are (523 − 14) / 2 = 254.5
    // points each.
    const qreal width = (area.width() - Gap * (columns - 1)) / columns;
    const qreal height = (area.height() - Gap * (rows - 1)) / rows;
    QList<Place> places;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF cell(area.left() + column * (width + Gap), area.top() + row * (height + Gap), width, height);
            places.append({slideIn(cell, false), QRectF()});
        }
    }
    return places;
}

QList<HandoutLayout::Place> HandoutLayout::rowsWithNotes() const
{
    const QRectF area = body();
    if (m_perPage == 1) {
        // A single slide takes the top 60% of the body, and its notes take all of the body below
        // it.
        const Place place{slideIn(QRectF(area.topLeft(), QSizeF(area.width(), area.height() * 0.6)), false), {}};
        const qreal notesTop = place.slide.bottom() + Gap;
        return {{place.slide, QRectF(area.left(), notesTop, area.width(), area.bottom() - notesTop)}};
    }
    const int rows = m_perPage;
    const qreal height = (area.height() - Gap * (rows - 1)) / rows;
    QList<Place> places;
    for (int row = 0; row < rows; ++row) {
        const QRectF cell(area.left(), area.top() + row * (height + Gap), area.width() * SlideShareOfRow, height);
        const QRectF slide = slideIn(cell, true);
        // Notes begin at the slide's own right edge, not the cell's, so a slide narrowed by the
        // row's height leaves its notes more room.
        const qreal notesLeft = slide.right() + Gap;
        places.append({slide, QRectF(notesLeft, cell.top(), area.right() - notesLeft, height)});
    }
    return places;
}

int HandoutLayout::pageCount(int slideCount) const
{
    // Rounds up, and a negative count gives no pages: 7 slides at 4 a page gives (7 + 3) / 4 = 2.
    return (std::max(0, slideCount) + m_perPage - 1) / m_perPage;
}
