#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>

QString ProgramFolder::path()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
}

QString ProgramFolder::parentPath()
{
    return path() + QStringLiteral("..") + QDir::separator();
}
