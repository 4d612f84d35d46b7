/*
 * Scans this process's memory map for a mapped shared library whose path holds the fragment; gives
 * false where the map cannot be read.
 */
#include "support/loadedlibraries.h"

#include <QFile>

bool LoadedLibraries::contain(const QByteArray &fragment)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // Only the text from the first slash on is searched, so ".so" and the fragment must lie in
        // the path.
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.indexOf(".so", path) >= 0 && line.indexOf(fragment, path) >= 0)
            return true;
    }
    return false;
}
