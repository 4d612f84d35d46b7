#include "aids/boardbutton.h"

#include <QPushButton>

QWidget *MakePlainBoardButton(QWidget *parent, std::function<void()> clicked)
{
    auto *button = new QPushButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, button, std::move(clicked));
    return button;
}
