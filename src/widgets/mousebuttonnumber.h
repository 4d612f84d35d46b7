#pragma once

#include <Qt>

// The windows are told which mouse button went down as a number: 1 left,
// 2 right, 4 middle. The controls work with Qt::MouseButton and turn it
// into that number here, as they report it.
class MouseButtonNumber
{
public:
    // 0 for any other button.
    static int of(Qt::MouseButton button);
};
