#pragma once

#include <QObject>

class ShapeButton;

// The editor's Credits button: element 1 of its shape-button array, a
// circle that sinks onto its shadow while pressed and lights its rim while
// the pointer is over it. Releasing it asks for the credits.
class CreditsButton : public QObject
{
    Q_OBJECT

public:
    static constexpr int Element = 1;

    // Gives the button its look and follows its mouse events.
    explicit CreditsButton(ShapeButton &button, QObject *parent = nullptr);

    // Draws the button pressed, when the pointer is over it.
    void PressCreditsButton();
    // Draws a pressed button released.
    void ReleaseCreditsButton();

    bool CreditsButtonDown() const { return m_down; }

signals:
    // The lecturer let go of the button: the credits way out.
    void released();

private:
    void followPointer();
    void onMouseUp(int element);
    // Moves the face by `step` pixels towards its shadow and sets the state,
    // as one redraw.
    void shiftFace(int state, int step);

    ShapeButton &m_button;
    bool m_down = false;
};
