/*
 * Builds and drives the editor's thumbnail strip: five image views, each with an ink overlay and
 * four attachment marks, plus a horizontal scroll bar, three ruler labels and a hidden list, all
 * parented to the editor window. EditorSlides owns the position and the list, and its
 * rangeChanged, scrolled and stripChanged signals call showRange, showScrolled and refresh. The
 * scroll bar and the wheel send positions back through scrollTo. Each refresh fills the views,
 * then asks StripThumbnails to decode the neighbouring pages ahead. One event filter serves marks,
 * views and the scroll bar, and it turns presses, moves and releases on views into slide moves.
 */
#include "editor/slidestrip.h"

#include "editor/inkoverlay.h"
#include "editor/moosenames.h"
#include "editor/moosestyle.h"
#include "editor/showeditor.h"
#include "pictures/imageview.h"
#include "platform/twips.h"
#include "show/slidekind.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace {

// Highlight colours passed to setHighlightColor: the first while the pointer is over a view, the
// second at creation and after the pointer leaves.
constexpr int kHovered = 255;
constexpr int kNotHovered = 12632256;
// Left edge of each strip view, in the twips that Twips::toPixels takes, one per view in order.
constexpr std::array<int, EditorSlides::kStripViews> kStripLefts{405, 2115, 3855, 5565, 7275};
// Side of each square attachment mark in pixels; marks sit 3 pixels apart and 3 pixels above the
// foot of their view.
constexpr int kMarkSize = 9;
// Dynamic property set only on marks here; eventFilter tests for it to tell a mark from a view or
// the scroll bar, and it holds the mark's attachment path.
const char kAttachmentProperty[] = "attachment";

} // namespace

// m_thumbnails calls back through thumbnailPath for each position, so the paths it decodes follow
// the same rules as the views.
SlideStrip::SlideStrip(QWidget &window, ShowEditor &editor, DecodeService &decoder)
    : QObject(&window)
    , m_window(window)
    , m_editor(editor)
    , m_slides(editor.slides())
    , m_thumbnails(decoder, [this](int p) { return thumbnailPath(p); })
{
    // The views must exist before the first one's size is read for the thumbnails, and the scroll
    // bar before any signal below can reach showRange, which writes to it.
    buildViews();
    for (ImageView *view : m_views)
        view->setDecodeService(decoder);
    // Decodes are sized in device pixels: a view 100×80 at ratio 2 asks for 200×160.
    m_thumbnails.setThumbnailSize(m_views[0]->size() * m_window.devicePixelRatioF());
    buildScroll();

    m_tick.setObjectName(MooseNames::StripTimer);
    // Each timeout shows the views again after hideUntilNextTick has hidden them.
    connect(&m_tick, &QTimer::timeout, this, [this] { setViewsVisible(true); });
    connect(&m_slides, &EditorSlides::rangeChanged, this, &SlideStrip::showRange);
    connect(&m_slides, &EditorSlides::scrolled, this, &SlideStrip::showScrolled);
    connect(&m_slides, &EditorSlides::stripChanged, this, &SlideStrip::refresh);
    connect(&m_editor, &ShowEditor::attachmentsChanged, this, &SlideStrip::refreshMarks);
}

void SlideStrip::buildViews()
{
    for (int j = 0; j < EditorSlides::kStripViews; ++j) {
        auto *view = new ImageView(&m_window);
        view->setObjectName(MooseNames::StripViews[j]);
        // All views share top, width and height; only the left edge comes from kStripLefts.
        view->setGeometry(Twips::toPixels(kStripLefts[j], 5370, 1590, 1200));
        view->setHighlightColor(kNotHovered);
        view->hide();
        view->installEventFilter(this);
        connect(view, &ImageView::pointerEntered, this, [this, view, j] {
            view->setHighlightColor(kHovered);
            // Only the last view reports the pointer entering, so listeners learn when it reaches
            // the strip's right end.
            if (j == EditorSlides::kStripViews - 1)
                emit rightmostEntered();
        });
        connect(view, &ImageView::pointerLeft, view, [view] { view->setHighlightColor(kNotHovered); });
        connect(view, &ImageView::clicked, this, [this, j] { emit viewClicked(j); });
        connect(view, &ImageView::doubleClicked, this, [this, j] { emit viewDoubleClicked(j); });
        // The view is stored before buildMarks runs, because buildMarks finds its slot through
        // viewIndexOf and would get -1 otherwise.
        m_views[j] = view;
        m_inks[j] = new InkOverlay(*view);
        buildMarks(view);
    }
}

// Along the foot of the thumbnail, right to left from number 4.
void SlideStrip::buildMarks(ImageView *view)
{
    auto &marks = m_marks[std::size_t(viewIndexOf(view))];
    for (int n = 0; n < 4; ++n) {
        auto *mark = new QLabel(view);
        mark->setObjectName(QStringLiteral("%1_Audio%2").arg(view->objectName()).arg(n + 1));
        // Mark n (0..3) sits (4 - n) steps of 12 pixels from the right edge: in a view 100 wide
        // the marks start at x 52, 64, 76 and 88, with their tops at height - 12.
        mark->setGeometry(view->width() - (4 - n) * (kMarkSize + 3), view->height() - kMarkSize - 3, kMarkSize,
                          kMarkSize);
        mark->setFrameShape(QFrame::Box);
        MooseStyle::setColours(mark, Qt::black, MooseStyle::kAttachmentColours[n]);
        mark->setCursor(Qt::PointingHandCursor);
        mark->setToolTip(QStringLiteral("Audio %1: click to play").arg(n + 1));
        // An empty but valid property already marks the label as a mark before refreshMarks gives
        // it a path.
        mark->setProperty(kAttachmentProperty, QString());
        mark->hide();
        mark->installEventFilter(this);
        marks[std::size_t(n)] = mark;
    }
}

void SlideStrip::buildScroll()
{
    m_scroll = new QScrollBar(Qt::Horizontal, &m_window);
    m_scroll->setObjectName(MooseNames::Scroll);
    m_scroll->setGeometry(Twips::toPixels(450, 6690, 8415, 255));
    // A single step moves the strip one slide; a page step moves it a whole strip.
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(EditorSlides::kStripViews);
    m_scroll->installEventFilter(this);
    // Moving the bar moves the list position; showRange and showScrolled set the value back with
    // signals blocked, so this does not loop.
    connect(m_scroll, &QScrollBar::valueChanged, &m_slides, &EditorSlides::scrollTo);

    using MooseStyle::kDarkRed;
    m_rulerLeft = MooseStyle::makeLabel(&m_window, MooseNames::RulerLeft, QString(), kDarkRed, {600, 6960, 600, 225});
    m_rulerMiddle =
        MooseStyle::makeLabel(&m_window, MooseNames::RulerMiddle, QString(), kDarkRed, {4440, 6960, 600, 225});
    m_rulerRight =
        MooseStyle::makeLabel(&m_window, MooseNames::RulerRight, QString(), kDarkRed, {8640, 6960, 540, 225});

    // Kept hidden; showRange refills it with the entries whenever the range changes.
    m_list = new QListWidget(&m_window);
    m_list->setObjectName(MooseNames::SlideList);
    m_list->hide();
}

// The thumbnails are the slowest part of opening: they decode while the
// rest of the window gets ready, and the views join them when filled.
void SlideStrip::load(bool fill)
{
    // Decodes for the visible positions start before refresh, so the views' own requests find them
    // under way.
    if (fill)
        m_thumbnails.startShown(m_slides.position(), EditorSlides::kStripViews, m_slides.count());
    showRange();
    if (fill)
        refresh();
    hideUntilNextTick();
}

void SlideStrip::hideUntilNextTick()
{
    setViewsVisible(false);
    m_tick.start(kTickMs);
}

void SlideStrip::setViewsVisible(bool visible)
{
    for (ImageView *view : m_views)
        view->setVisible(visible);
}

void SlideStrip::showRange()
{
    {
        // Blocked so that setting the range and value does not emit valueChanged and call scrollTo
        // back into EditorSlides.
        const QSignalBlocker quiet(m_scroll);
        // A negative maximum becomes 0, giving a range of 0..0.
        m_scroll->setRange(0, std::max<int>(0, m_slides.maximum()));
        m_scroll->setValue(m_slides.position());
    }
    m_rulerLeft->setText(m_slides.rulerLeft());
    m_rulerMiddle->setText(m_slides.rulerMiddle());
    m_rulerRight->setText(m_slides.rulerRight());
    m_list->clear();
    m_list->addItems(m_slides.entries());
}

void SlideStrip::showScrolled()
{
    // The bar is moved only when the new position came from elsewhere, such as the wheel; after a
    // move of the bar itself they already match.
    if (m_scroll->value() != m_slides.position()) {
        const QSignalBlocker quiet(m_scroll);
        m_scroll->setValue(m_slides.position());
    }
    // The views are cleared before refresh gives them the pictures for the new positions.
    emptyViews();
    refresh();
}

void SlideStrip::emptyViews()
{
    for (ImageView *view : m_views) {
        view->refresh();
        view->setFileName(QString());
        view->refresh();
    }
}

// The file whose picture the thumbnail of the position shows: the movie
// placeholder for a movie; none past the end or for a text slide, which is
// drawn instead.
QString SlideStrip::thumbnailPath(int position) const
{
    const QString entry = m_slides.entryAt(position);
    if (entry.isEmpty())
        return QString();
    switch (SlideKindOf(entry)) {
    case SlideKind::Movie:
        return ShowEditor::moviePlaceholder();
    case SlideKind::Text:
        return QString();
    default:
        // Any other kind shows its own file in the show folder.
        return m_editor.showDir() + entry;
    }
}

void SlideStrip::refresh()
{
    for (int j = 0; j < EditorSlides::kStripViews; ++j)
        showThumbnail(j);
    // Runs after every view has asked for its picture, so the neighbouring pages are queued behind
    // them.
    m_thumbnails.prepareAround(m_slides.position(), EditorSlides::kStripViews, m_slides.count());
    refreshMarks();
}

void SlideStrip::showThumbnail(int view)
{
    ImageView *shown = m_views[std::size_t(view)];
    const QString entry = m_slides.entryInView(view);
    // Movies carry no drawing; other slides show the drawing kept for their file, and an empty
    // path is passed when there is none.
    const bool drawnOn = !entry.isEmpty() && SlideKindOf(entry) != SlideKind::Movie;
    m_inks[std::size_t(view)]->showKeptFor(drawnOn ? m_editor.showDir() + entry : QString());
    // Text slides have no picture file to decode: they are drawn at the view's size in device
    // pixels and handed over already decoded.
    if (!entry.isEmpty() && SlideKindOf(entry) == SlideKind::Text) {
        const QSize size = shown->size() * m_window.devicePixelRatioF();
        shown->showDecoded(m_editor.showDir() + entry, m_textSlides.of(entry, m_editor.showDir(), size));
        return;
    }
    // For a position past the end the path is empty, so the view is left without a file.
    shown->setFileName(thumbnailPath(m_slides.position() + view));
    shown->refresh();
}

void SlideStrip::refreshMarks()
{
    for (int j = 0; j < EditorSlides::kStripViews; ++j) {
        // Each view gets four attachment slots; a mark shows only where its slot holds a path, and
        // its property keeps that path for a click.
        const QStringList attachments = m_editor.attachmentsOf(m_slides.entryInView(j));
        for (int n = 0; n < 4; ++n) {
            QLabel *mark = m_marks[std::size_t(j)][std::size_t(n)];
            mark->setProperty(kAttachmentProperty, attachments.at(n));
            mark->setVisible(!attachments.at(n).isEmpty());
        }
    }
}

int SlideStrip::viewIndexOf(const QObject *object) const
{
    const auto found = std::find(m_views.begin(), m_views.end(), object);
    // Returns -1 for any object that is not a strip view, such as a mark or the scroll bar.
    return found == m_views.end() ? -1 : int(found - m_views.begin());
}

int SlideStrip::viewAt(const QPoint &globalPosition) const
{
    for (int j = 0; j < EditorSlides::kStripViews; ++j) {
        const ImageView *view = m_views[std::size_t(j)];
        // The first view whose rectangle holds the point wins; the result is -1 when the point is
        // over none.
        if (view->rect().contains(view->mapFromGlobal(globalPosition)))
            return j;
    }
    return -1;
}

bool SlideStrip::followDrag(int view, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint where = mouse->globalPosition().toPoint();
    // A left press records the view, the id of its slide and where it was pressed; it is not yet a
    // drag.
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_dragView = view;
        m_dragSlide = m_slides.idAt(m_slides.position() + view);
        m_dragStart = where;
        m_dragging = false;
    } else if (event->type() == QEvent::MouseMove && m_dragView >= 0 && (mouse->buttons() & Qt::LeftButton)
               && (where - m_dragStart).manhattanLength() >= QApplication::startDragDistance()) {
        // Moving at least the platform's start-drag distance with the left button held makes it a
        // drag; 3 pixels right and 2 down counts as 5.
        m_dragging = true;
        m_views[std::size_t(m_dragView)]->setCursor(Qt::ClosedHandCursor);
    } else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        // Read before the drag state is reset below.
        const bool dragged = m_dragging;
        if (m_dragView >= 0)
            m_views[std::size_t(m_dragView)]->unsetCursor();
        m_dragView = -1;
        m_dragging = false;
        // The slide pressed on, wherever a scroll during the drag has put
        // it; it goes onto the slide under the pointer now.
        const int from = m_slides.positionOf(m_dragSlide);
        const int to = viewAt(where);
        // A plain click, a slide no longer in the list, or a release outside every view moves
        // nothing and lets the event through.
        if (!dragged || from < 0 || to < 0)
            return false;
        // Dropping past the end of the list moves the slide to the last place: at position 10 with
        // 12 slides, view 4 gives min(14, 11) = 11.
        const int onto = std::min(m_slides.position() + to, m_slides.count() - 1);
        if (onto == from)
            return false;
        m_editor.moveSlide(from, onto);
        // The release is consumed once the slide has moved.
        return true;
    }
    return false;
}

bool SlideStrip::eventFilter(QObject *watched, QEvent *event)
{
    // Only marks carry the property, so for any other object this QVariant is invalid.
    const QVariant attachment = watched->property(kAttachmentProperty);
    if (attachment.isValid()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress)
            emit attachmentClicked(attachment.toString());
        // Presses, releases and double clicks on a mark are all consumed here; only the press
        // emits attachmentClicked.
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
               || type == QEvent::MouseButtonDblClick;
    }
    const int view = viewIndexOf(watched);
    if (event->type() == QEvent::Wheel && (view >= 0 || watched == m_scroll)) {
        // Each wheel event moves one slide, whatever its size: a positive delta goes back and a
        // negative one goes forward. Events with no vertical delta are still consumed.
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (delta != 0)
            m_slides.scrollTo(m_slides.position() + (delta > 0 ? -1 : 1));
        return true;
    }
    // Mouse events on views go to drag tracking; a false result lets the view handle them as
    // usual, so clicks still reach it.
    if (view >= 0 && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
                      || event->type() == QEvent::MouseButtonRelease))
        return followDrag(view, event);
    return QObject::eventFilter(watched, event);
}
