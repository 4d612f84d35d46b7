#pragma once

#include <QString>

// Finds a file in a folder the way a case-blind file system would: the name
// is compared without regard to case against the folder's listing. Only
// ordinary files count; dot-files, folders and links to folders do not.
class CaseBlindLookup
{
public:
    // The name as it is spelled on disk, or an empty string when the folder
    // holds no ordinary file of that name (or cannot be listed).
    static QString find(const QString &folder, const QString &name);
};
