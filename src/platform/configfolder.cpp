/*
 * Resolves the per-user application config folder, creates it when missing and appends a native
 * separator.
 */
#include "platform/configfolder.h"

#include <QDir>
#include <QStandardPaths>

QString ConfigFolder::path()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder) + QDir::separator();
}
