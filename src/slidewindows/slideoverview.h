#pragma once

#include "pictures/decodekey.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class DecodeService;
class QScreen;

// Every slide of the show as a thumbnail in a grid, to pick where to go:
// the arrow keys and a click choose, Enter or a click jumps there, Tab or
// Escape go back to the slide. Only the thumbnails in sight are asked of
// the decode service, so a show of a thousand slides opens at once.
class SlideOverview : public QWidget
{
    Q_OBJECT

public:
    struct Slide
    {
        QString name;
        // The picture file; empty for a movie or a text slide, shown by name.
        QString path;
        DecodeKind kind = DecodeKind::AsNamed;
    };

    static constexpr int CellWidth = 200;
    static constexpr int CellHeight = 172;
    // The bounds each thumbnail is decoded to fit.
    static QSize thumbnailSize();

    SlideOverview(DecodeService &decoder, QList<Slide> slides, int current);
    ~SlideOverview() override;

    // Fills the screen (none: the primary one).
    void showOn(QScreen *screen);
    // The slide chosen, from 0.
    int selected() const { return m_selected; }
    // The place of a slide's cell, in the window's coordinates.
    QRect cellRect(int index) const;

signals:
    // Jump to the slide (from 1).
    void jumpRequested(int slideNumber);
    void returnRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int columns() const;
    int visibleRows() const;
    int indexAt(const QPoint &point) const;
    void select(int index);
    void scrollTo(int topRow);
    void requestVisible();
    void takeDecoded(quint64 ticket, const DecodeKey &key, const QImage &image);
    void paintCell(QPainter &painter, int index) const;

    // The overview may go after the presentation whose decoder it asks.
    QPointer<DecodeService> m_decoder;
    QList<Slide> m_slides;
    int m_current;
    int m_selected;
    int m_topRow = 0;
    QHash<int, QImage> m_thumbnails;
    // Thumbnails asked for and not yet back, by ticket.
    QHash<quint64, int> m_waiting;
};
