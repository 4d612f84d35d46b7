/*
 * Turns what the timeline says is on screen at one moment into a full frame of m_size. compose
 * always runs slideOnScreen first, so the movie reader, the transition renderer and m_shown stay
 * current even while a cover or the overview hides the slide. A cover then gives a plain fill, the
 * overview a grid drawn once, and ink is painted on a copy of the slide. Slide pictures, the last
 * movie picture and the overview are cached by index, and a transition starts from the previous
 * m_shown, so results depend on frames being asked for in time order.
 */
#include "videoexport/framecomposer.h"

#include "pictures/pictureloader.h"
#include "platform/caseblindlookup.h"
#include "presentation/blankpages.h"
#include "show/slidekind.h"
#include "slidetools/inkpainter.h"
#include "transitions/transitionrenderer.h"
#include "videoexport/videoencoding.h"

#include <QPainter>

#include <cmath>

namespace {

// The overview's grid: as many columns as make a roughly square sheet.
int overviewColumns(int slides)
{
    // For example, 10 slides give ceil(3.16) = 4 columns; 0 slides give 1 through the max, so
    // nothing divides by zero.
    return std::max(1, int(std::ceil(std::sqrt(double(slides)))));
}

} // namespace

FrameComposer::FrameComposer(const LectureTimeline &timeline, const QString &showFolder, const QSize &size,
                             QHash<QString, QImage> textSlides, VideoEncoding &encoding)
    : m_timeline(timeline)
    , m_showFolder(showFolder)
    , m_size(size)
    , m_textSlides(std::move(textSlides))
    , m_encoding(encoding)
{
}

FrameComposer::~FrameComposer() = default;

QImage FrameComposer::compose(const LectureTimeline::Content &content)
{
    const QImage slide = slideOnScreen(content);
    if (!content.cover.isEmpty())
        return filled(content.cover == QStringLiteral("white") ? Qt::white : Qt::black);
    if (content.overview)
        return overviewPicture();
    return content.ink.isEmpty() ? slide : drawnOn(slide, content);
}

// The strokes lie on the slide's picture, wherever it stands in the frame.
QImage FrameComposer::drawnOn(const QImage &slide, const LectureTimeline::Content &content)
{
    // The strokes go on a deep copy, so the cached slide picture and m_shown stay free of ink.
    QImage frame = slide.copy();
    // This is called only to set m_pictureArea for this stay; it is cached, so it costs nothing
    // once the stay's picture is made. The strokes follow the stay's picture even when the slide
    // given is a movie or transition frame.
    slidePicture(content.slide);
    QPainter painter(&frame);
    InkPainter::paint(painter, m_pictureArea, content.ink);
    return frame;
}

// Followed even beneath a cover, so that a movie plays on and the
// transition under way knows where it came from.
QImage FrameComposer::slideOnScreen(const LectureTimeline::Content &content)
{
    letGoOfWhatIsOver(content);
    // A playing movie comes before a transition.
    if (content.movie >= 0)
        m_shown = fitted(moviePicture(content.movie, content.movieMs));
    else if (content.transition >= 0)
        m_shown = transitionFrame(content);
    else if (content.slide >= 0 && SlideKindOf(m_timeline.slides.at(content.slide).name) == SlideKind::Movie)
        m_shown = m_movie >= 0 && m_timeline.movies.at(m_movie).slide == content.slide ? fitted(m_moviePicture)
                                                                                       : filled(Qt::black);
    else
        m_shown = content.slide >= 0 ? slidePicture(content.slide) : filled(Qt::black);
    return m_shown;
}

// A transition's pictures and a movie's decoder are let go of once they
// are over, so that a long lecture holds no more than one of each.
void FrameComposer::letGoOfWhatIsOver(const LectureTimeline::Content &content)
{
    // Only the renderer is dropped here; resetting m_transition makes a later transition with the
    // same index build a new one.
    if (content.transition < 0 && m_renderer) {
        m_renderer.reset();
        m_transition = -1;
    }
    // m_movie and m_moviePicture stay, so a stopped movie's last picture can still be shown for
    // its stay.
    if (content.movie < 0)
        m_movieReader.reset();
}

QImage FrameComposer::transitionFrame(const LectureTimeline::Content &content)
{
    // A renderer is built only when the transition index changes; later frames of the same
    // transition reuse it with a new progress.
    if (content.transition != m_transition) {
        m_transition = content.transition;
        // Without any earlier frame, the transition starts from black.
        const QImage from = m_shown.isNull() ? filled(Qt::black) : m_shown;
        const LectureTimeline::Transition &transition = m_timeline.transitions.at(content.transition);
        m_renderer = std::make_unique<TransitionRenderer>(from, slidePicture(transition.slide), transition.effect);
    }
    return m_renderer->render(content.progress).copy();
}

QImage FrameComposer::slidePicture(int stay)
{
    // Only the picture of one stay is held; going back to an earlier stay makes it again.
    if (stay == m_pictureStay)
        return m_picture;
    const QString name = m_timeline.slides.at(stay).name;
    const SlideKind kind = SlideKindOf(name);
    QImage picture;
    // A blank page comes before the slide's kind. A text slide missing from m_textSlides and a
    // movie slide both leave a null picture, which fitted turns into black.
    if (m_timeline.slides.at(stay).blankPage)
        picture = blankPage();
    else if (kind == SlideKind::Text)
        picture = m_textSlides.value(name);
    else if (kind != SlideKind::Movie)
        picture = PictureLoader::loadToFit(CaseBlindLookup::path(m_showFolder, name), m_size,
                                           kind == SlideKind::TargaPicture);
    m_pictureStay = stay;
    m_picture = fitted(picture);
    // The area is taken from the unfitted picture's size, so strokes land where fitted centres
    // that picture.
    m_pictureArea = InkPainter::pictureArea(QRectF(QPointF(), m_size), picture.size());
    return m_picture;
}

QImage FrameComposer::blankPage() const
{
    // The page keeps BlankPages' proportions, scaled to fit inside the frame.
    QImage page(BlankPages::pictureSize().scaled(m_size, Qt::KeepAspectRatio), QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

QImage FrameComposer::moviePicture(int movie, qint64 ms)
{
    // A new movie index drops the old picture and opens a reader through the encoding, which may
    // give none.
    if (movie != m_movie) {
        m_movie = movie;
        m_moviePicture = QImage();
        m_movieReader = m_encoding.movie(CaseBlindLookup::path(m_showFolder, m_timeline.movies.at(movie).value), m_size);
    }
    if (m_movieReader) {
        const QImage picture = m_movieReader->pictureAt(ms);
        // A null picture leaves the previous one up, so a gap in decoding shows the last picture.
        if (!picture.isNull())
            m_moviePicture = picture;
    }
    return m_moviePicture;
}

// Drawn once: the slides do not change while the lecture runs.
QImage FrameComposer::overviewPicture()
{
    if (!m_overview.isNull())
        return m_overview;
    QStringList names;
    // Each name appears once, in order of first showing, however often its slide was shown.
    for (const LectureTimeline::Slide &slide : m_timeline.slides)
        if (!names.contains(slide.name))
            names << slide.name;
    m_overview = filled(Qt::black);
    const int columns = overviewColumns(int(names.size()));
    // Rows round up: 10 names in 4 columns give (10 + 3) / 4 = 3 rows.
    const int rows = std::max(1, int((names.size() + columns - 1) / columns));
    // Integer division can leave a strip of black at the right and bottom.
    const QSize cell(m_size.width() / columns, m_size.height() / rows);
    QPainter painter(&m_overview);
    painter.setPen(Qt::white);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QRect area(QPoint(int(i % columns) * cell.width(), int(i / columns) * cell.height()), cell);
        // 4 pixels of margin on each side separate the cells.
        const QRect inner = area.adjusted(4, 4, -4, -4);
        const SlideKind kind = SlideKindOf(names.at(i));
        QImage thumbnail = kind == SlideKind::Text ? m_textSlides.value(names.at(i))
                           : kind == SlideKind::Movie
                               ? QImage()
                               : PictureLoader::loadToFit(CaseBlindLookup::path(m_showFolder, names.at(i)), inner.size(),
                                                          kind == SlideKind::TargaPicture);
        // Movies and pictures that do not load are shown by their names.
        if (thumbnail.isNull()) {
            painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, names.at(i));
            continue;
        }
        // Text slides come at their own size, so every thumbnail is scaled once more to fit its
        // cell and then centred.
        thumbnail = thumbnail.scaled(inner.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(inner.topLeft() + QPoint((inner.width() - thumbnail.width()) / 2,
                                                   (inner.height() - thumbnail.height()) / 2),
                          thumbnail);
    }
    return m_overview;
}

QImage FrameComposer::fitted(const QImage &picture) const
{
    QImage frame = filled(Qt::black);
    if (picture.isNull())
        return frame;
    // Scaling is skipped when the size already matches. Otherwise the picture keeps its aspect and
    // is centred: a 1024x768 picture in a 1280x720 frame becomes 960x720 at x = 160.
    const QImage scaled = picture.size() == m_size
                              ? picture
                              : picture.scaled(m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&frame);
    painter.drawImage(QPoint((m_size.width() - scaled.width()) / 2, (m_size.height() - scaled.height()) / 2), scaled);
    return frame;
}

QImage FrameComposer::filled(const QColor &colour) const
{
    // RGB32 has no alpha, so every frame is opaque.
    QImage frame(m_size, QImage::Format_RGB32);
    frame.fill(colour);
    return frame;
}
