#pragma once

#include "slidewindows/slideprinter.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class DialogService;
class EffectLabel;
class ImageView;
class InkLayer;
class PictureZoom;
class QScreen;
class SlideArea;
class SlideInk;

// The picture window, "Form1": 9600 x 7350 twips of black in the middle of
// the screen (or, filling the screen, the largest size of that proportion),
// never maximised. Its view "FXImage1" shows picture slides;
// the text slide label lies over it while a text slide is on screen.
// Where the program cannot place its windows (Wayland) it is full screen on
// its screen's output instead, black all over with the slide in its middle.
class PictureWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PictureWindow(DialogService &dialogs, QWidget *parent = nullptr);

    // Moves the window to the middle of the screen (none: the one it is on)
    // at its designed size or filling the screen; its view and the text
    // slide label follow.
    void placeOn(QScreen *screen, bool fillScreen);
    // From now on an ordinary window with its frame, which the lecturer
    // moves and sizes, the slide as large as fits in it, as when filling
    // the screen; the first time at the slide's designed size.
    void presentInWindow();
    // The widget lies over the whole window, whatever its size, from now on.
    void holdOverlay(QWidget &overlay);
    // Shown full screen where the window system places the windows, and
    // laid out again at every size the window is given.
    void setVisible(bool visible) override;

    ImageView &view() { return *m_view; }
    EffectLabel &textSlideLabel() { return *m_textSlideLabel; }

    // Shows a text slide over the view; the next slide change hides it.
    void showTextSlide(const QString &slideName, const QString &showDir);
    void hideTextSlide();
    // The look of the text slide shown last, as the second picture holder
    // keeps it.
    QImage textSlidePicture() const { return m_textSlidePicture; }
    SlidePrinter &printer() { return m_printer; }

    // The lecturer's drawing on the slide on screen (slide tells which it
    // is) shows over the picture, and the mouse draws and points on it.
    void showInk(SlideInk &ink, std::function<int()> slide);
    // After a slide change: the drawing of the slide now on screen.
    void refreshInk();

    // Z: a rectangle dragged next over the picture is enlarged; while a
    // zoom is on (or being chosen), back to the whole picture. Pictures
    // zoom; a text slide does not.
    void toggleZoom();
    // Zooms in (factor above 1) or out about the middle of the picture.
    void zoomStep(qreal factor);
    // Back to the whole picture; false when no zoom was on to leave.
    bool leaveZoom();
    PictureZoom &zoom() { return *m_zoom; }

    // Prints the picture on screen with its drawing; without a printer the
    // lecturer is told and the presentation goes on.
    void printSlide();

signals:
    // A key of the presentation's key map (any other is let go).
    void keyTyped(int key, const QString &text);
    // A left click on the slide shows or hides the toolbar.
    void toolbarToggleRequested();
    // A right click hides the toolbar and moves on.
    void hideToolbarAndNextRequested();
    // The window system's close (Alt+F4): the presentation is to be left.
    void leaveRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Tab is a key of the presentation, not a move between the parts.
    bool focusNextPrevChild(bool) override { return false; }
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Whether the window's own size decides where the slide lies, rather
    // than the window being placed at the slide's size.
    bool laysOutBySize() const;
    // The view, the text slide label and the drawing for the slide's place
    // in the window.
    void layOut(const SlideArea &area, const QPoint &slideCorner);
    void layOut();
    void onMouseButton(int button);
    // Where the picture lies in the view, in the view's coordinates.
    QRectF pictureArea() const;
    bool showsPicture() const;
    // Ctrl with the wheel over the picture zooms about the mouse; false for
    // any other wheel.
    bool zoomWith(const QWheelEvent &wheel);

    DialogService &m_dialogs;
    QPointer<QScreen> m_screen;
    bool m_fillScreen = false;
    bool m_inWindow = false;
    QList<QPointer<QWidget>> m_overlays;
    ImageView *m_view;
    EffectLabel *m_textSlideLabel;
    QImage m_textSlidePicture;
    SlidePrinter m_printer;
    SlideInk *m_ink = nullptr;
    std::function<int()> m_inkSlide;
    InkLayer *m_inkLayer = nullptr;
    PictureZoom *m_zoom;
};
