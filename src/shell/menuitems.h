#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// Menus and their items carry object names, so tests and the program's
// other windows find them by name.
namespace MenuItems {

QAction *addItem(QMenu *menu, const QString &name, const QString &caption);

// A sub-menu of a menu, or a menu of the menu bar when `under` is one.
QMenu *addMenu(QWidget *under, const QString &name, const QString &caption);

// Fills the menu anew with one checkable item per choice, the chosen one
// (by index) checked; a triggered item tells its index.
void offerChoices(QMenu *menu, const QStringList &choices, int chosen, const std::function<void(int)> &choose);

} // namespace MenuItems
