#pragma once

#include <functional>

class QWidget;

// Makes one of the board's buttons as a child of the parent: a widget that
// calls clicked when the user presses it. The board sets its place, size
// and object name. Any 3-D button can serve by wrapping its creation in a
// function of this shape.
using BoardButtonFactory = std::function<QWidget *(QWidget *parent, std::function<void()> clicked)>;

// The program's 3-D button, without caption.
QWidget *MakeBevelBoardButton(QWidget *parent, std::function<void()> clicked);
