#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QWidget>

#include <array>

class DecodeService;
class ImageView;
class TransitionClock;
class VideoView;

// The automatic show's layout: the full picture's view and, in the four
// quarters, a movie and a picture view each, all hidden at first, at their
// designed places in twips and scaled with the stage. The movie panes go
// clockwise from the top left; each pair's picture sits in the quarter
// opposite its movie.
class AutoShowStage : public QWidget
{
public:
    struct Pair
    {
        VideoView *movie;
        ImageView *picture;
    };
    static constexpr int Pairs = 4;

    // The picture views decode through the decoder, which must outlive
    // them.
    AutoShowStage(DecodeService &decoder, QWidget *parent);

    // The layout at its designed size, in pixels.
    static QSize designedSize();

    // Puts the stage there, its views at their places scaled with it.
    void place(const QRect &geometry);
    // Every view's events go through the filter first.
    void filterViewEvents(QObject *filter);
    // Paces the pictures' transitions by another clock than the steady one.
    void setTransitionClock(TransitionClock *clock);

    ImageView &fullView() const { return *m_fullView; }
    // The pairs in the order the show goes round them.
    const std::array<Pair, Pairs> &pairs() const { return m_pairs; }

private:
    // A hidden view at its place in twips.
    template<typename View> View *makeView(const char *name, int left, int top, int width, int height);
    void layOut(const QSize &stage);

    ImageView *m_fullView = nullptr;
    std::array<Pair, Pairs> m_pairs{};
    QList<QPair<QWidget *, QRect>> m_places;
};
