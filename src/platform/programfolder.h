#pragma once

#include <QString>

// Where the running program finds what it ships (help page, staff
// photographs, breath sounds, sample shows ...). In the build tree that is
// the executable's own folder; an installed copy keeps them in its data
// folder (share/voskhorn/ beside bin/), wherever the prefix was put.
class ProgramFolder
{
public:
    struct Folders
    {
        // The program's folder with a trailing separator.
        QString program;
        // The folder the program looks "above" itself, with a trailing separator.
        QString parent;
    };

    // The folders of the running program.
    static QString path();
    static QString parentPath();

    // The folders of a program file in executableFolder: the installed data
    // folder when dataFolderFromExecutable (relative to the executable's
    // folder) exists, else the executable's folder itself.
    static Folders resolve(const QString &executableFolder, const QString &dataFolderFromExecutable);
};
