/*
 * Lays the slides out in a centred grid of fixed cells, scrolled by whole rows. Thumbnails are
 * asked of the decode service only for the rows in sight plus one. Requests are tracked by ticket
 * in m_waiting, and finished images go into m_thumbnails, keyed by slide index. Keys, clicks and
 * the wheel all go through select or scrollTo. select scrolls to keep the chosen cell in view, and
 * each scroll re-runs the request pass.
 */
#include "slidewindows/slideoverview.h"

#include "pictures/decodeservice.h"
#include "platform/windowsystem.h"
#include "slidewindows/windowlook.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int Gap = 10;
constexpr int LabelHeight = 22;

} // namespace

QSize SlideOverview::thumbnailSize()
{
    // A 200 x 172 cell gives a 180 x 130 thumbnail: a 10-pixel gap on each side and a 22-pixel
    // label below.
    return {CellWidth - 2 * Gap, CellHeight - 2 * Gap - LabelHeight};
}

SlideOverview::SlideOverview(DecodeService &decoder, QList<Slide> slides, int current)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_decoder(&decoder)
    , m_slides(std::move(slides))
    , m_current(current)
    , m_selected(std::clamp(current, 0, std::max(0, int(m_slides.size()) - 1)))
{
    setObjectName(QStringLiteral("SlideOverview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    WindowLook::setBackground(*this, QColor(24, 24, 24));
    connect(m_decoder, &DecodeService::decoded, this, &SlideOverview::takeDecoded);
}

SlideOverview::~SlideOverview()
{
    if (!m_decoder)
        return;
    // Tickets still waiting are handed back through drop, since nothing will take their images
    // once the overview is gone.
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it)
        m_decoder->drop(it.key());
}

void SlideOverview::showOn(QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    WindowSystem::cover(*this, screen, WindowSystem::Showing::Plain);
    // Scrolls the chosen cell into view when it lies beyond the first screenful.
    select(m_selected);
    raise();
    activateWindow();
    setFocus();
}

int SlideOverview::columns() const
{
    // At least one column, even in a window narrower than a cell, so divisions by columns() never
    // divide by zero.
    return std::max(1, width() / CellWidth);
}

int SlideOverview::visibleRows() const
{
    return std::max(1, height() / CellHeight);
}

QRect SlideOverview::cellRect(int index) const
{
    // The row is counted from the top row in sight, so cells scrolled above it get a negative y.
    const int row = index / columns() - m_topRow;
    // The leftover width is split between both sides. A window 1920 wide holds 9 columns (1800),
    // so left = 60.
    const int left = (width() - columns() * CellWidth) / 2;
    return {left + (index % columns()) * CellWidth, row * CellHeight, CellWidth, CellHeight};
}

int SlideOverview::indexAt(const QPoint &point) const
{
    const int left = (width() - columns() * CellWidth) / 2;
    // Points in the side margins, or above the grid, hit no cell.
    if (point.x() < left || point.x() >= left + columns() * CellWidth || point.y() < 0)
        return -1;
    const int index = (point.y() / CellHeight + m_topRow) * columns() + (point.x() - left) / CellWidth;
    // Empty cells after the last slide give -1.
    return index < m_slides.size() ? index : -1;
}

void SlideOverview::select(int index)
{
    if (m_slides.isEmpty())
        return;
    // Clamping makes moves past either end stop at the first or last slide instead of wrapping.
    m_selected = std::clamp(index, 0, int(m_slides.size()) - 1);
    const int row = m_selected / columns();
    // Scrolls only as far as needed. With 6 visible rows, selecting row 8 from top row 0 makes row
    // 3 the top.
    if (row < m_topRow)
        scrollTo(row);
    else if (row >= m_topRow + visibleRows())
        scrollTo(row - visibleRows() + 1);
    update();
}

void SlideOverview::scrollTo(int topRow)
{
    // Rows are rounded up: 25 slides in 9 columns take 3 rows.
    const int rows = (int(m_slides.size()) + columns() - 1) / columns();
    // With fewer rows than fit, the top row stays 0.
    m_topRow = std::clamp(topRow, 0, std::max(0, rows - visibleRows()));
    requestVisible();
    update();
}

// Thumbnails that scrolled out of sight before their decode began are let
// go, so scrolling through a long show never queues the whole of it.
void SlideOverview::requestVisible()
{
    if (!m_decoder)
        return;
    const int first = m_topRow * columns();
    // One row beyond the visible ones covers a partly visible bottom row. The range is cut at the
    // slide count.
    const int last = std::min(int(m_slides.size()), first + (visibleRows() + 1) * columns());
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it.value() < first || it.value() >= last) {
            m_decoder->drop(it.key());
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    // A snapshot of the waiting indices, so that a slide already asked for is not requested twice.
    const QList<int> waiting = m_waiting.values();
    for (int index = first; index < last; ++index) {
        const Slide &slide = m_slides.at(index);
        // Slides without a path never get a request; they are drawn by name.
        if (slide.path.isEmpty() || m_thumbnails.contains(index) || waiting.contains(index))
            continue;
        m_waiting.insert(m_decoder->request({slide.path, thumbnailSize(), slide.kind}), index);
    }
}

void SlideOverview::takeDecoded(quint64 ticket, const DecodeKey &, const QImage &image)
{
    const auto found = m_waiting.constFind(ticket);
    // Tickets not found here were never asked for by this overview, or were dropped after
    // scrolling away.
    if (found == m_waiting.cend())
        return;
    m_thumbnails.insert(found.value(), image);
    // The cell rectangle is taken before the entry is erased, while found is still valid.
    update(cellRect(found.value()));
    m_waiting.erase(found);
}

void SlideOverview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int first = m_topRow * columns();
    // The same range as requestVisible, so every cell that can be on screen is painted.
    const int last = std::min(int(m_slides.size()), first + (visibleRows() + 1) * columns());
    for (int index = first; index < last; ++index)
        paintCell(painter, index);
}

void SlideOverview::paintCell(QPainter &painter, int index) const
{
    const QRect cell = cellRect(index);
    const QRect picture(cell.topLeft() + QPoint(Gap, Gap), thumbnailSize());
    const Slide &slide = m_slides.at(index);
    painter.setPen(QColor(200, 200, 200));
    if (m_thumbnails.contains(index))
        WindowLook::drawFitted(painter, picture, m_thumbnails.value(index));
    else
        painter.fillRect(picture, Qt::black);
    // Slides without a picture show their name, wrapped inside the black box.
    if (slide.path.isEmpty())
        painter.drawText(picture, Qt::AlignCenter | Qt::TextWrapAnywhere, slide.name);
    const QRect label(picture.left(), picture.bottom() + 1, picture.width(), LabelHeight);
    painter.drawText(label, Qt::AlignCenter, QString::number(index + 1));
    // The selection frame is drawn after this one and further out, so a cell that is both keeps a
    // blue line inside the yellow.
    if (index == m_current) {
        painter.setPen(QPen(QColor(120, 170, 255), 2));
        painter.drawRect(picture.adjusted(-3, -3, 2, 2));
    }
    if (index == m_selected) {
        painter.setPen(QPen(Qt::yellow, 4));
        painter.drawRect(picture.adjusted(-5, -5, 4, 4));
    }
}

void SlideOverview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return select(m_selected - 1);
    case Qt::Key_Right:
        return select(m_selected + 1);
    case Qt::Key_Up:
        return select(m_selected - columns());
    case Qt::Key_Down:
        return select(m_selected + columns());
    case Qt::Key_PageUp:
        // The page keys move by a screenful of cells, and select stops them at the ends.
        return select(m_selected - columns() * visibleRows());
    case Qt::Key_PageDown:
        return select(m_selected + columns() * visibleRows());
    case Qt::Key_Home:
        return select(0);
    case Qt::Key_End:
        return select(int(m_slides.size()) - 1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Nothing to jump to without slides; the signal numbers slides from 1.
        if (!m_slides.isEmpty())
            emit jumpRequested(m_selected + 1);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Escape:
        emit returnRequested();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SlideOverview::mousePressEvent(QMouseEvent *event)
{
    // A click both selects and jumps. Clicks outside any slide's cell do nothing.
    const int index = indexAt(event->position().toPoint());
    if (index < 0)
        return;
    select(index);
    emit jumpRequested(index + 1);
}

void SlideOverview::wheelEvent(QWheelEvent *event)
{
    // One notch of 120 units scrolls one row. Integer division truncates smaller deltas to no
    // scroll.
    scrollTo(m_topRow - event->angleDelta().y() / 120);
}

void SlideOverview::resizeEvent(QResizeEvent *)
{
    // A new width can change the column count, so the selection is brought back into view and the
    // cells now in sight are requested.
    select(m_selected);
    requestVisible();
}
