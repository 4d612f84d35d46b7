#pragma once

#include <QString>

class SharedState;

// Makes a new show: a new folder below the chosen parent holding an empty
// show list file "show.shw", and makes it the open show.
class NewShowCreator
{
public:
    // False, with nothing of the open show changed, when the parent is
    // itself a show folder, the name is no valid new folder name, the folder
    // exists already or the disk refuses.
    static bool create(const QString &parentFolder, const QString &typedName, SharedState &state);

    static QString showListName();

private:
    static bool isValidFolderName(const QString &name);
};
