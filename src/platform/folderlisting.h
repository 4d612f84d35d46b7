#pragma once

#include <QString>
#include <QStringList>

// The ordinary files of a folder whose names match a pattern list such as
// "*.bmp;*.jpg", compared without regard to case as the file system the shows
// come from compares them: "HEART.JPG" and "Scan.Tga" match "*.jpg;*.tga".
// Dot-files, folders and links to folders are not listed. Names come sorted
// case-blind, as a file list shows them.
class FolderListing
{
public:
    static QStringList matching(const QString &folder, const QString &patterns);
    static bool matches(const QString &name, const QString &patterns);
};
