/*
 * Turns a Qt key code, together with the text it typed, into a presentation command through one
 * switch. Keys that are not listed give None.
 */
#include "slidewindows/slidekeymap.h"

#include <QChar>
#include <Qt>

SlideCommand SlideKeyMap::command(int key, const QString &text)
{
    // Key_0 to Key_9 are consecutive codes equal to the ASCII digits. One range test covers all
    // ten, and digit() can subtract '0'.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return SlideCommand::Digit;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return SlideCommand::Next;
    // Backspace steps back just as Space steps forward.
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        return SlideCommand::Previous;
    case Qt::Key_Home:
        return SlideCommand::First;
    case Qt::Key_End:
        return SlideCommand::Last;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return SlideCommand::Enter;
    case Qt::Key_Escape:
        return SlideCommand::Escape;
    case Qt::Key_B:
    case Qt::Key_Period:
        return SlideCommand::Black;
    case Qt::Key_W:
    case Qt::Key_Comma:
        return SlideCommand::White;
    case Qt::Key_Tab:
        return SlideCommand::Overview;
    case Qt::Key_L:
        return SlideCommand::Pointer;
    case Qt::Key_D:
        return SlideCommand::Pen;
    case Qt::Key_E:
        return SlideCommand::ClearPen;
    case Qt::Key_C:
        return SlideCommand::PenColour;
    case Qt::Key_T:
        return SlideCommand::PenWidth;
    case Qt::Key_J:
        return SlideCommand::JumpBack;
    case Qt::Key_N:
        return SlideCommand::BlankPage;
    // Under the Z key the text decides the command, because the key code alone cannot tell Ctrl+Z
    // from Z.
    case Qt::Key_Z:
        // Ctrl+Z types the control character SUB; Z alone zooms.
        if (text == QChar(0x1a))
            return SlideCommand::UndoPen;
        // A plain z or Z zooms. Any other text, an empty one included, gives None.
        return text.compare(QLatin1String("z"), Qt::CaseInsensitive) == 0 ? SlideCommand::Zoom : SlideCommand::None;
    // + sits on = on many keyboards.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return SlideCommand::ZoomIn;
    case Qt::Key_Minus:
        return SlideCommand::ZoomOut;
    case Qt::Key_M:
        return SlideCommand::VoicePause;
    case Qt::Key_Q:
        return SlideCommand::Remote;
    case Qt::Key_P:
        // The comparison is case-sensitive, so "P", or any text other than exactly "p", gives
        // None.
        return text == QLatin1String("p") ? SlideCommand::Print : SlideCommand::None;
    default:
        return SlideCommand::None;
    }
}
