#pragma once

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
