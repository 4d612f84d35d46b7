#pragma once

#include <QApplication>
#include <QWidget>

// A window's child control by its object name; a missing control ends the
// test run at once, since every check after it would be meaningless.
template<typename T> T *namedControl(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The visible top-level window of that object name; none when none shows.
inline QWidget *visibleTopLevel(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}
