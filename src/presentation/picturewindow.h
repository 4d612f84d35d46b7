#pragma once

#include "presentation/slideprinter.h"

#include <QImage>
#include <QWidget>

class DialogService;
class EffectLabel;
class ImageView;
class QScreen;

// The picture window, "Form1": 9600 x 7350 twips of black in the middle of
// the screen (or, filling the screen, the largest size of that proportion),
// never maximised. Its view "FXImage1" shows picture slides;
// the text slide label lies over it while a text slide is on screen.
class PictureWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PictureWindow(DialogService &dialogs, QWidget *parent = nullptr);

    // Moves the window to the middle of the screen (none: the one it is on)
    // at its designed size or filling the screen; its view and the text
    // slide label follow.
    void placeOn(QScreen *screen, bool fillScreen);

    ImageView &view() { return *m_view; }
    EffectLabel &textSlideLabel() { return *m_textSlideLabel; }

    // Shows a text slide over the view; the next slide change hides it.
    void showTextSlide(const QString &slideName, const QString &showDir);
    void hideTextSlide();
    // The look of the text slide shown last, as the second picture holder
    // keeps it.
    QImage textSlidePicture() const { return m_textSlidePicture; }
    SlidePrinter &printer() { return m_printer; }

    // Prints the picture on screen; without a printer the lecturer is told
    // and the presentation goes on.
    void printSlide();

signals:
    void nextRequested();
    void previousRequested();
    // The "p" key: the slide goes to the printer.
    void printRequested();
    // A left click on the slide shows or hides the toolbar.
    void toolbarToggleRequested();
    // A right click hides the toolbar and moves on.
    void hideToolbarAndNextRequested();
    // The window system's close (Alt+F4): the presentation is to be left.
    void leaveRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onMouseButton(int button);

    DialogService &m_dialogs;
    ImageView *m_view;
    EffectLabel *m_textSlideLabel;
    QImage m_textSlidePicture;
    SlidePrinter m_printer;
};
