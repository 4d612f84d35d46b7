#include "shell/menuitems.h"

#include <QMenu>
#include <QMenuBar>

namespace MenuItems {

QAction *addItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QMenu *addMenu(QWidget *under, const QString &name, const QString &caption)
{
    auto *menu = new QMenu(caption, under);
    menu->setObjectName(name);
    if (auto *bar = qobject_cast<QMenuBar *>(under))
        bar->addMenu(menu);
    else
        qobject_cast<QMenu *>(under)->addMenu(menu);
    return menu;
}

} // namespace MenuItems
