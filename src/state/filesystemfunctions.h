#pragma once

#include <QString>

// The small path and file helpers every window uses. Folders carry a
// trailing separator and names are appended by plain concatenation. Truth
// values follow the program's convention: -1 for true, 0 for false.

// The configuration folder that holds "vosk.ini", with a trailing separator.
QString WindowsFolder();

// -1 when the folder holds an ordinary file of that name, 0 otherwise. Both
// are trimmed, a missing separator after the folder is supplied, and the
// name is compared without regard to case.
int FileExists(const QString &folder, const QString &name);

// The text up to and including the last separator; empty when there is none.
QString FolderOf(const QString &path);

// The text after the last separator, trimmed; the whole path trimmed when
// there is none.
QString FileNameOf(const QString &path);

// The short form of a path: the path itself when it exists, "" otherwise.
QString ShortPath(const QString &path);

// The program's folder followed by ".." and a separator.
QString ParentOfProgramFolder();
