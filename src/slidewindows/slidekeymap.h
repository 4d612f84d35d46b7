#pragma once

#include <QString>

// What a key does wherever the presentation has the keyboard: the picture
// window, the movie window, a text slide, the toolbar and the presenter
// view all read their keys through this one map. The keys of presentation
// clickers (page down and up, the arrows, Enter, Escape, B and the full
// stop for a black screen) come out as the commands they stand for.
enum class SlideCommand {
    None,
    Next,
    Previous,
    First,
    Last,
    // A digit of a slide number typed in; Enter then jumps there.
    Digit,
    // Jumps to the number typed in, or moves on when none is.
    Enter,
    // Forgets the number typed in, or leaves the presentation.
    Escape,
    Black,
    White,
    Print,
    Overview,
    Pointer,
    Pen,
    ClearPen,
    // Chooses a detail to enlarge, or goes back to the whole picture.
    Zoom,
    ZoomIn,
    ZoomOut,
    // Takes up the pen in its next colour, or at its other width.
    PenColour,
    PenWidth,
    // Takes back the last stroke (Ctrl+Z).
    UndoPen,
    // Back to where the last jump came from.
    JumpBack,
    // A blank page after the slide on screen.
    BlankPage,
    // Pauses the recording of the lecturer's voice, or resumes it.
    VoicePause,
    // The phone remote: on, its code shown or put away.
    Remote,
};

class SlideKeyMap
{
public:
    // The command of the key (a Qt key code) and the text it typed; the
    // text tells the lower-case "p" that prints from the upper-case one that
    // does nothing.
    static SlideCommand command(int key, const QString &text);
    // The digit of a Digit key, from 0 to 9.
    static int digit(int key) { return key - '0'; }
};
