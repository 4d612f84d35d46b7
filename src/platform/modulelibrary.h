#pragma once

#include <QString>

// A library that a program loads only when it first needs what it holds:
// readers and engines that bring many shared libraries along, each with
// start-up code of its own, so that a start which never uses them does not
// pay for them. Such libraries sit beside the programs as installed, and at
// the same place relative to them in the build tree.
class ModuleLibrary
{
public:
    using Entry = void (*)();

    // Loads the library at `pathFromProgram` (relative to the program's own
    // folder) and returns its function `entryName`; null when either is
    // missing, with the reason in `problem`. The library stays loaded.
    static Entry entry(const QString &pathFromProgram, const char *entryName, QString &problem);

    // Tells the user once, on the standard error, that `what` cannot be
    // used and why.
    static void reportMissing(const QString &what, const QString &problem);
};
