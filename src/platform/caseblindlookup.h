#pragma once

#include <QString>

// Finds a file the way a case-blind file system would: each part of the name
// is compared without regard to case against its folder's listing. The name
// as given wins when it is there; among several spellings that differ only
// in case, the first in sorted order is taken. Only ordinary files count;
// dot-files, folders and links to folders do not.
class CaseBlindLookup
{
public:
    // The name as it is spelled on disk, folder part included, or an empty
    // string when no ordinary file of that name is there (or a folder cannot
    // be listed). A relative name is looked up in the folder.
    static QString find(const QString &folder, const QString &name);

    // The folder followed by the name as it is spelled on disk, joined by
    // plain concatenation as a show joins its folder and its names. When no
    // file matches, the name is kept as given, so the path still says what
    // was asked for.
    static QString path(const QString &folder, const QString &name);
};
