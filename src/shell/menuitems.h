#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

// Menus and their items carry object names, so tests and the program's
// other windows find them by name.
namespace MenuItems {

QAction *addItem(QMenu *menu, const QString &name, const QString &caption);

// A sub-menu of a menu, or a menu of the menu bar when `under` is one.
QMenu *addMenu(QWidget *under, const QString &name, const QString &caption);

} // namespace MenuItems
