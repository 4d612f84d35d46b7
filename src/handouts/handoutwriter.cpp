/*
 * Paints a handout into a PDF measured in points. write() starts decoding pictures through
 * pictureFor() on its own thread pool, a bounded number of slides ahead, then walks the slides in
 * order. At each page's first slot it opens the page and its footer, then waits for that slide's
 * picture and hands it to paintSlide(). goOn hears the count after each slide and can stop the
 * run.
 */
#include "handouts/handoutwriter.h"

#include "handouts/moviefirstframe.h"
#include "pictures/pictureloader.h"
#include "slidetools/inkpainter.h"
#include "slidewindows/textslide.h"
#include "slidewindows/textslidefile.h"

#include <QFileInfo>
#include <QFuture>
#include <QPdfWriter>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

constexpr qreal PointsPerInch = 72.0;
const QColor FrameColour(160, 160, 160);
const QColor CaptionColour(120, 0, 120);

// Within the area, the largest rectangle of the picture's proportion,
// centred.
QRectF fitted(const QSizeF &picture, const QRectF &area)
{
    // A null or empty picture has no proportion to keep, so it gets the whole area.
    if (picture.isEmpty())
        return area;
    const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    return {area.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

// A white triangle in a dark disc over the middle of a movie.
void paintPlayMark(QPainter &painter, const QRectF &area)
{
    // The disc's radius is an eighth of the shorter side, and the ring's pen is an eighth of that
    // radius.
    const qreal radius = std::min(area.width(), area.height()) / 8;
    const QPointF centre = area.center();
    painter.save();
    painter.setPen(QPen(Qt::white, radius / 8));
    painter.setBrush(QColor(0, 0, 0, 160));
    painter.drawEllipse(centre, radius, radius);
    QPainterPath triangle;
    triangle.moveTo(centre + QPointF(-radius * 0.35, -radius * 0.5));
    triangle.lineTo(centre + QPointF(radius * 0.55, 0));
    triangle.lineTo(centre + QPointF(-radius * 0.35, radius * 0.5));
    triangle.closeSubpath();
    painter.fillPath(triangle, Qt::white);
    painter.restore();
}

// The small grey text of the page's footer and of a missing slide's name.
void useSmallGreyText(QPainter &painter)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
}

// A slide whose file no longer reads: its name on grey, so the page shows
// what is missing rather than a gap.
void paintMissing(QPainter &painter, const QRectF &area, const QString &name)
{
    painter.fillRect(area, QColor(235, 235, 235));
    painter.save();
    useSmallGreyText(painter);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWrapAnywhere, name);
    painter.restore();
}

void paintCaption(QPainter &painter, const QRectF &area, const QString &caption)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    // The slide's lettering keeps its share of the slide's height.
    font.setPointSizeF(std::max<qreal>(6.0, area.height() / 9));
    painter.save();
    painter.setFont(font);
    painter.setPen(CaptionColour);
    // A tenth of the width is kept clear, a twentieth at each side; the size above is a ninth of
    // the slide's height, so a 180-point slide letters at 20 points.
    painter.drawText(area.adjusted(area.width() / 20, 0, -area.width() / 20, 0),
                     Qt::AlignCenter | Qt::TextWordWrap, caption);
    painter.restore();
}

void paintNotes(QPainter &painter, const QRectF &area, const QString &notes)
{
    // Grid layouts give an empty notes rectangle, so nothing is drawn there.
    if (area.isEmpty() || notes.isEmpty())
        return;
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(9);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setClipRect(area);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notes);
    painter.restore();
}

} // namespace

HandoutWriter::HandoutWriter(const HandoutLayout &layout, const QString &title)
    : m_layout(layout)
    , m_title(title)
{
}

QSize HandoutWriter::printBounds() const
{
    const QList<HandoutLayout::Place> places = m_layout.places();
    // Every place on a page has the same slide size, so the first stands for all: a slide 254.5
    // points wide gives 254.5 × 200 / 72 ≈ 707 pixels.
    const QSizeF points = places.isEmpty() ? QSizeF() : places.first().slide.size();
    return (points * PrintDpi / PointsPerInch).toSize();
}

QImage HandoutWriter::pictureFor(const HandoutSlide &slide, const QSize &bounds)
{
    switch (slide.kind) {
    case HandoutSlide::Kind::Picture:
        return PictureLoader::loadToFit(slide.path, bounds);
    case HandoutSlide::Kind::TargaPicture:
        return PictureLoader::loadToFit(slide.path, bounds, true);
    case HandoutSlide::Kind::Movie:
        // A movie path that is not a file is not handed to the decoder, so the slide is painted as
        // missing.
        return QFileInfo(slide.path).isFile() ? MovieFirstFrame::of(slide.path, bounds) : QImage();
    case HandoutSlide::Kind::Text: {
        const TextSlideFile file = TextSlideFile::read(slide.path);
        // The text slide's folder, with a trailing slash, is passed along with the background's
        // name to resolve it.
        const QString folder = QFileInfo(slide.path).absolutePath() + QLatin1Char('/');
        return file.hasBackground()
            ? PictureLoader::loadToFit(TextSlide::resolvedPath(file.background(), folder), bounds)
            : QImage();
    }
    case HandoutSlide::Kind::Blank:
        break;
    }
    return {};
}

bool HandoutWriter::write(QPdfWriter &pdf, const QList<HandoutSlide> &slides, const GoOn &goOn) const
{
    pdf.setPageSize(m_layout.pageSize());
    pdf.setPageMargins(QMarginsF());
    // Painted in points: lengths and font sizes alike.
    pdf.setResolution(int(PointsPerInch));
    const QList<HandoutLayout::Place> places = m_layout.places();
    const QSize bounds = printBounds();
    // A few pictures decode ahead of the page, never the whole handout:
    // a hundred decoded pictures would not fit in memory.
    QThreadPool decoders;
    // With 4 ideal threads, 4 decode at once, and ahead is 4 × 2 + 2 = 10 slides.
    decoders.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    const int ahead = decoders.maxThreadCount() * 2 + 2;
    QList<QFuture<QImage>> pictures(slides.size());
    const auto decode = [&](int index) {
        if (index < slides.size())
            pictures[index] = QtConcurrent::run(&decoders, &HandoutWriter::pictureFor, slides.at(index), bounds);
    };
    for (int index = 0; index < ahead; ++index)
        decode(index);

    QPainter painter(&pdf);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int pageCount = m_layout.pageCount(int(slides.size()));
    for (int index = 0; index < slides.size(); ++index) {
        const int slot = index % places.size();
        if (slot == 0) {
            // The writer is on its first page once the painter begins, so only later pages are
            // opened here.
            if (index > 0)
                pdf.newPage();
            // The slide at index 8, at 4 to a page, opens page 8 / 4 + 1 = 3.
            paintFooter(painter, index / int(places.size()) + 1, pageCount);
        }
        const QImage picture = pictures[index].result();
        // Dropping the future frees its copy of the picture, so decoded pictures stay held only
        // within the window ahead of the page.
        pictures[index] = QFuture<QImage>();
        // Each slide taken starts the slide ahead places further on, keeping the window full until
        // the list ends.
        decode(index + ahead);
        paintSlide(painter, places.at(slot), slides.at(index), picture);
        if (!goOn(index + 1)) {
            // Removes decodes still queued; those already running end before the pool is destroyed
            // on return.
            decoders.clear();
            return false;
        }
    }
    return true;
}

void HandoutWriter::paintSlide(QPainter &painter, const HandoutLayout::Place &place, const HandoutSlide &slide,
                               const QImage &picture) const
{
    const bool filled = slide.kind == HandoutSlide::Kind::Text || slide.kind == HandoutSlide::Kind::Blank;
    // Text slides and blank pages fill the slide, as on screen; pictures
    // keep their own proportion within it.
    const QRectF pictureArea = filled ? place.slide : fitted(picture.size(), place.slide);
    // White under the picture shows as bars wherever its proportion differs from the slide's.
    painter.fillRect(place.slide, Qt::white);
    if (!picture.isNull())
        painter.drawImage(pictureArea, picture);
    else if (!filled)
        paintMissing(painter, place.slide, slide.name);
    if (slide.kind == HandoutSlide::Kind::Text)
        paintCaption(painter, place.slide, TextSlideFile::read(slide.path).caption());
    if (slide.kind == HandoutSlide::Kind::Movie)
        paintPlayMark(painter, pictureArea);
    // The ink is placed within the picture's rectangle, not the slide's, so its strokes sit inside
    // any bars.
    InkPainter::paint(painter, pictureArea, slide.ink);
    painter.setPen(QPen(FrameColour, 0.5));
    painter.setBrush(Qt::NoBrush);
    // The frame goes on last, over picture and ink, half a point wide.
    painter.drawRect(place.slide);
    paintNotes(painter, place.notes, slide.notes);
}

void HandoutWriter::paintFooter(QPainter &painter, int page, int pageCount) const
{
    painter.save();
    useSmallGreyText(painter);
    const QRectF footer = m_layout.footer();
    // Both texts share the footer's rectangle: the title sits at its left and the page count at
    // its right.
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, m_title);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Page %1 of %2").arg(page).arg(pageCount));
    painter.restore();
}
