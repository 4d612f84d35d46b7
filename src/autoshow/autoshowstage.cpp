/*
 * Builds the automatic show's nine views, each hidden and recorded with its twips rectangle in
 * m_places, and groups the movies and pictures into the pairs the show goes round. place() and
 * layOut() then scale every recorded rectangle from the designed size to the stage's size. The
 * decoder and the transition clock go only to the five picture views.
 */
#include "autoshow/autoshowstage.h"

#include "mediaviews/videoview.h"
#include "pictures/imageview.h"
#include "platform/twips.h"

namespace {
// The layout's designed extent in twips; every place is scaled against its pixel size.
constexpr int WidthTwips = 9645;
constexpr int HeightTwips = 6660;
} // namespace

AutoShowStage::AutoShowStage(DecodeService &decoder, QWidget *parent)
    : QWidget(parent)
{
    m_fullView = makeView<ImageView>("FXImage5", 165, 45, 9315, 6540);
    VideoView *topLeftMovie = makeView<VideoView>("FXVid1", 180, 60, 4605, 3240);
    VideoView *topRightMovie = makeView<VideoView>("FXVid2", 4905, 30, 4605, 3225);
    VideoView *bottomRightMovie = makeView<VideoView>("FXVid4", 4905, 3345, 4605, 3240);
    VideoView *bottomLeftMovie = makeView<VideoView>("FXVid3", 165, 3360, 4605, 3240);
    ImageView *bottomRightPicture = makeView<ImageView>("FXImage4", 4905, 3360, 4605, 3240);
    ImageView *bottomLeftPicture = makeView<ImageView>("FXImage3", 195, 3360, 4605, 3240);
    ImageView *topLeftPicture = makeView<ImageView>("FXImage1", 195, 60, 4605, 3240);
    ImageView *topRightPicture = makeView<ImageView>("FXImage2", 4890, 45, 4605, 3240);
    // Each movie is paired with the picture view in the opposite quarter, in the order top left,
    // top right, bottom right, bottom left.
    m_pairs = {{{topLeftMovie, bottomRightPicture},
                {topRightMovie, bottomLeftPicture},
                {bottomRightMovie, topLeftPicture},
                {bottomLeftMovie, topRightPicture}}};

    // The movie views take no decoder.
    m_fullView->setDecodeService(decoder);
    for (const Pair &pair : m_pairs)
        pair.picture->setDecodeService(decoder);
}

QSize AutoShowStage::designedSize()
{
    return Twips::toPixels(WidthTwips, HeightTwips);
}

template<typename View>
View *AutoShowStage::makeView(const char *name, int left, int top, int width, int height)
{
    // Parented to the stage, so the stage deletes it.
    auto *view = new View(this);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(Twips::toPixels(left, top, width, height));
    // The twips rectangle is kept, not the pixels, so each layOut starts again from the design and
    // earlier rounding does not build up.
    m_places.append({view, QRect(left, top, width, height)});
    view->hide();
    return view;
}

void AutoShowStage::place(const QRect &geometry)
{
    setGeometry(geometry);
    layOut(geometry.size());
}

void AutoShowStage::filterViewEvents(QObject *filter)
{
    for (const auto &place : std::as_const(m_places))
        place.first->installEventFilter(filter);
}

void AutoShowStage::setTransitionClock(TransitionClock *clock)
{
    m_fullView->setClock(clock);
    for (const Pair &pair : m_pairs)
        pair.picture->setClock(clock);
}

// The views keep their places in the layout, scaled with it.
void AutoShowStage::layOut(const QSize &stage)
{
    const QSize designed = designedSize();
    // A stage twice the designed width gives scaleX 2.0, so a view designed 100 pixels from the
    // left lands at 200.
    const double scaleX = double(stage.width()) / designed.width();
    const double scaleY = double(stage.height()) / designed.height();
    for (const auto &[view, twips] : std::as_const(m_places)) {
        const QRect designedPlace = Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height());
        // Each edge is rounded on its own, so neighbouring views may differ by a pixel.
        view->setGeometry(qRound(designedPlace.x() * scaleX), qRound(designedPlace.y() * scaleY),
                          qRound(designedPlace.width() * scaleX), qRound(designedPlace.height() * scaleY));
    }
}
