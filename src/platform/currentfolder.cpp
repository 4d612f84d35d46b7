/*
 * Both calls pass straight through to Qt's process-wide current directory.
 */
#include "platform/currentfolder.h"

#include <QDir>

QString CurrentFolder::path()
{
    return QDir::currentPath();
}

bool CurrentFolder::change(const QString &folder)
{
    return QDir::setCurrent(folder);
}
