/*
 * Builds menus and menu items that carry object names, so they can be found by name later. addMenu
 * hangs a new menu under either the menu bar or a parent menu, and offerChoices rebuilds a menu as
 * one set of checkable items.
 */
#include "shell/menuitems.h"

#include <QActionGroup>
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

void offerChoices(QMenu *menu, const QStringList &choices, int chosen, const std::function<void(int)> &choose)
{
    menu->clear();
    // The group is exclusive, so checking one item unchecks the others.
    auto *group = new QActionGroup(menu);
    for (int index = 0; index < choices.size(); ++index) {
        QAction *choice = menu->addAction(choices.at(index));
        choice->setCheckable(true);
        // A chosen index outside the list, such as -1, leaves every item unchecked.
        choice->setChecked(index == chosen);
        group->addAction(choice);
        QObject::connect(choice, &QAction::triggered, menu, [choose, index] { choose(index); });
    }
}

} // namespace MenuItems
