#pragma once

#include "handouts/handoutlayout.h"
#include "handouts/handoutslide.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QPainter;
class QPdfWriter;

// Paints a handout: its slides laid out page by page, pictures at print
// resolution (the PDF keeps them JPEG-compressed), text slides as vector
// text, movies as their first picture with a play mark, the drawings as
// vector strokes over them, the notes beside them and a footer with the title and the page number. Pictures are
// decoded on worker threads a few slides ahead of the page being painted.
class HandoutWriter
{
public:
    // Pictures are decoded for this many dots to an inch of the page.
    static constexpr int PrintDpi = 200;
    // Told after each slide how many are on their pages; false stops.
    using GoOn = std::function<bool(int placed)>;

    HandoutWriter(const HandoutLayout &layout, const QString &title);

    // Paints every page into the PDF, which takes the layout's paper;
    // false when goOn stopped it.
    bool write(QPdfWriter &pdf, const QList<HandoutSlide> &slides, const GoOn &goOn) const;

    // The size in pixels the pictures are decoded to fit.
    QSize printBounds() const;
    // What stands in the slide's place on a page: the picture, the movie's
    // first picture or the text slide's background, at print size; a null
    // image for none. Safe on any thread.
    static QImage pictureFor(const HandoutSlide &slide, const QSize &bounds);

private:
    void paintSlide(QPainter &painter, const HandoutLayout::Place &place, const HandoutSlide &slide,
                    const QImage &picture) const;
    void paintFooter(QPainter &painter, int page, int pageCount) const;

    HandoutLayout m_layout;
    QString m_title;
};
