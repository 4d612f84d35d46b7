#pragma once

#include <QString>

// Stands in for the short (8.3) form of a path. Paths here have no short
// form, so an existing path is returned unchanged and a missing one gives
// an empty string, as the short-name query does for a path that is absent.
class ShortPathName
{
public:
    static QString of(const QString &path);
};
