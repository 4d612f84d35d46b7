#pragma once

#include "editor/editorslides.h"
#include "editor/stripthumbnails.h"
#include "editor/textslidethumbnail.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <array>

class DecodeService;
class ImageView;
class InkOverlay;
class QLabel;
class QListWidget;
class QScrollBar;
class ShowEditor;
class QWidget;

// The lower half of the editor window: five thumbnails under the scroll
// bar, the ruler beneath and the hidden slide list, following the editor's
// slide list. The pointer over a thumbnail frames it in red; a thumbnail
// dragged onto another moves its slide there. Small marks in the key's
// colours along a thumbnail's foot show which of its four sound
// attachments exist, and a click on one plays it. Text slides are drawn as
// the presentation draws them.
class SlideStrip : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 10;

    SlideStrip(QWidget &window, ShowEditor &editor, DecodeService &decoder);

    // The load: the list is read; its thumbnails start decoding and, when
    // the last line read is not empty, the views are filled. The views stay
    // hidden until the next tick.
    void load(bool fill);
    // Hidden until the timer's next tick (the return from a preview).
    void hideUntilNextTick();
    // The attachments of the shown slides changed.
    void refreshMarks();

signals:
    void viewClicked(int view);
    void viewDoubleClicked(int view);
    // The pointer entered the rightmost thumbnail.
    void rightmostEntered();
    void attachmentClicked(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildViews();
    void buildMarks(ImageView *view);
    void buildScroll();
    void showRange();
    void showScrolled();
    void emptyViews();
    void refresh();
    void showThumbnail(int view);
    QString thumbnailPath(int position) const;
    void setViewsVisible(bool visible);
    int viewIndexOf(const QObject *object) const;
    int viewAt(const QPoint &globalPosition) const;
    // Pressing, dragging and releasing on a thumbnail; true when a drag
    // ended in a move.
    bool followDrag(int view, QEvent *event);

    QWidget &m_window;
    ShowEditor &m_editor;
    EditorSlides &m_slides;
    StripThumbnails m_thumbnails;
    TextSlideThumbnail m_textSlides;
    std::array<ImageView *, EditorSlides::kStripViews> m_views{};
    // The drawing kept beside each thumbnail's slide.
    std::array<InkOverlay *, EditorSlides::kStripViews> m_inks{};
    std::array<std::array<QLabel *, 4>, EditorSlides::kStripViews> m_marks{};
    QScrollBar *m_scroll = nullptr;
    QLabel *m_rulerLeft = nullptr;
    QLabel *m_rulerMiddle = nullptr;
    QLabel *m_rulerRight = nullptr;
    QListWidget *m_list = nullptr;
    QTimer m_tick;
    // The view pressed on, and its slide's id (kept across scrolls).
    int m_dragView = -1;
    quint64 m_dragSlide = 0;
    QPoint m_dragStart;
    bool m_dragging = false;
};
