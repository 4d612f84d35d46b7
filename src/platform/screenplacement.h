#pragma once

class QWidget;

// Places windows on the screen the way the program's windows ask for it.
class ScreenPlacement
{
public:
    // Centres the window on its screen (the primary one when it has none yet).
    static void centre(QWidget &window);
};
