#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QScreen;

// The black backdrop, "Form4", that fills the screen behind the slides.
// It has no border and takes no input.
class Backdrop : public QWidget
{
    Q_OBJECT

public:
    explicit Backdrop(QWidget *parent = nullptr);

    // Fills the screen: maximised on X (without a window manager a maximise
    // request leaves the window at its old size, so the geometry is set
    // first), full screen on Wayland.
    void maximise();

    // The picture "Picture1" the backdrop keeps hidden until asked to cover
    // the screen with it.
    void setPictureShown(bool shown);
    // Covering: above every window of the program with its picture shown;
    // else back below them all with the picture hidden.
    void setCovering(bool covering);
    // The screen it fills from now on; none: the one it is on.
    void fillOn(QScreen *screen);

private:
    QLabel *m_picture;
    QPointer<QScreen> m_screen;
};
