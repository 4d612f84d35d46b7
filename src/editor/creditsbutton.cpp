/*
 * Gives one ShapeButton its Credits look and drives it from its mouse signals. Pointer moves
 * relight the rim, a press sinks the face, and a release raises the face again and emits released.
 * m_down records whether the face is sunk, so only a sunk face is raised.
 */
#include "editor/creditsbutton.h"

#include "widgets/shapebutton.h"

namespace {

constexpr int FaceTravel = 2;
// Palette indexes of the sixteen-colour palette.
constexpr int LitRim = 14;
constexpr int DarkRim = 0;
constexpr int Face = 7;

} // namespace

CreditsButton::CreditsButton(ShapeButton &button, QObject *parent)
    : QObject(parent)
    , m_button(button)
{
    m_button.setShape(ShapeButton::Circle);
    m_button.setFaceColor(Face);
    // The button signals every mouse event; onMouseUp filters the events by element.
    connect(&m_button, &ShapeButton::mouseMove, this, &CreditsButton::followPointer);
    connect(&m_button, &ShapeButton::mouseDown, this, &CreditsButton::PressCreditsButton);
    connect(&m_button, &ShapeButton::mouseUp, this, &CreditsButton::onMouseUp);
}

void CreditsButton::followPointer()
{
    m_button.setHoverColor(m_button.pointerOver() ? LitRim : DarkRim);
}

void CreditsButton::PressCreditsButton()
{
    if (!m_button.pointerOver())
        return;
    // Sinks the face by 2 pixels on both offsets. Release adds the same 2 back, so a press and its
    // release leave the shadow where it was.
    shiftFace(ShapeButton::Down, -FaceTravel);
    m_down = true;
}

void CreditsButton::ReleaseCreditsButton()
{
    if (m_button.buttonState() != ShapeButton::Down)
        return;
    shiftFace(ShapeButton::Up, FaceTravel);
    m_down = false;
}

void CreditsButton::shiftFace(int state, int step)
{
    // Redraw stays off while the state and x offset change and comes back on before the y offset,
    // whose setter then draws all three changes together.
    m_button.setRedraw(false);
    m_button.setButtonState(state);
    m_button.setShadowOffsetX(m_button.shadowOffsetX() + step);
    m_button.setRedraw(true);
    m_button.setShadowOffsetY(m_button.shadowOffsetY() + step);
}

void CreditsButton::onMouseUp(int element)
{
    if (element != Element)
        return;
    if (m_down)
        ReleaseCreditsButton();
    // Emitted even when the face was not sunk, such as after a press that began off the button.
    emit released();
}
