#include "aids/boardbutton.h"

#include "controls/teg3dp.h"

QWidget *MakeTeg3dpBoardButton(QWidget *parent, std::function<void()> clicked)
{
    auto *button = new Teg3dp(parent);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &Teg3dp::Click, button, [clicked = std::move(clicked)](int) { clicked(); });
    return button;
}
