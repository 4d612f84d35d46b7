#pragma once

#include <QList>
#include <QPageSize>
#include <QRectF>

// Where the slides and their notes go on a handout page. Pages are
// portrait; the slides keep the slide window's proportion. Without notes
// the slides fill the page in a grid (one large, two one above the other,
// four two by two, six three rows of two); with notes each slide has its
// notes beside it, one slide to a row (a single slide has them below).
class HandoutLayout
{
public:
    struct Place
    {
        QRectF slide;
        // Empty without notes.
        QRectF notes;
    };

    // The sizes offered: one, two, four or six slides to a page.
    static const QList<int> &slideCounts();

    // slidesPerPage is one of slideCounts(); any other is taken as the
    // nearest offered above it (six at most).
    HandoutLayout(QPageSize::PageSizeId paper, int slidesPerPage, bool withNotes);

    int slidesPerPage() const { return m_perPage; }
    QPageSize pageSize() const { return QPageSize(m_paper); }
    // The page in points, a 72nd of an inch.
    QRectF page() const;
    // The part of the page the slides and notes fill, inside the margins
    // and above the footer line.
    QRectF body() const;
    // Where the footer's line of text goes.
    QRectF footer() const;
    // The places of one page, in the order the slides fill them.
    QList<Place> places() const;
    int pageCount(int slideCount) const;

private:
    QList<Place> gridPlaces(int columns, int rows) const;
    QList<Place> rowsWithNotes() const;

    QPageSize::PageSizeId m_paper;
    int m_perPage;
    bool m_withNotes;
};
