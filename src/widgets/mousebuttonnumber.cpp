/*
 * Maps a Qt mouse button to the number the windows expect, and 0 for any other button.
 */
#include "widgets/mousebuttonnumber.h"

int MouseButtonNumber::of(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}
