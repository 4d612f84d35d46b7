/*
 * Checks that a path exists and returns it unchanged, or returns an empty string.
 */
#include "platform/shortpathname.h"

#include <QFileInfo>

QString ShortPathName::of(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    return path;
}
