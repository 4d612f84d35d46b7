/*
 * Makes a caption-less, unfocusable BevelButton whose Click, whatever int it carries, calls the
 * given function.
 */
#include "aids/boardbutton.h"

#include "widgets/bevelbutton.h"

QWidget *MakeBevelBoardButton(QWidget *parent, std::function<void()> clicked)
{
    auto *button = new BevelButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &BevelButton::Click, button, [clicked = std::move(clicked)](int) { clicked(); });
    return button;
}
