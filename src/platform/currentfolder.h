#pragma once

#include <QString>

// The process's current folder. Files named without a folder (text slides,
// their background pictures, sound attachments) are opened relative to it,
// and the file dialogs and folder lists start in it, so every change and
// every read of it goes through here.
class CurrentFolder
{
public:
    static QString path();
    // Makes the folder current; false when it cannot be entered, which
    // leaves the current folder as it was.
    static bool change(const QString &folder);
};
