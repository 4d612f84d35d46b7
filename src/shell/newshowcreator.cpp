/*
 * Creates a new show folder under a chosen parent and writes an empty show list into it. Only then
 * does it point the shared state at the new show, so a failure leaves the open show as it was.
 */
#include "shell/newshowcreator.h"

#include "state/filesystemfunctions.h"
#include "state/sharedstate.h"

#include <QDir>
#include <QFile>

QString NewShowCreator::showListName()
{
    return QStringLiteral("show.shw");
}

bool NewShowCreator::isValidFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QDir::separator()) && !name.contains(QChar(u'\0'));
}

bool NewShowCreator::create(const QString &parentFolder, const QString &typedName, SharedState &state)
{
    QString parent = parentFolder;
    if (!parent.endsWith(QDir::separator()))
        parent += QDir::separator();
    if (FileExists(parent, showListName()) == -1 || !isValidFolderName(typedName))
        return false;
    const QString folder = parent + typedName;
    // mkdir fails when the folder already exists, so an existing folder is never reused.
    if (!QDir().mkdir(folder))
        return false;
    const QString showDir = folder + QDir::separator();
    QFile list(showDir + showListName());
    // NewOnly refuses a file that already exists. On failure the folder just made is removed
    // again, so no half-made show is left behind.
    if (!list.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        QDir().rmdir(folder);
        return false;
    }
    list.close();
    state.ShowDir = showDir;
    state.ShowFileName = showListName();
    state.ShowFile = showDir + showListName();
    return true;
}
