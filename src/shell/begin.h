#pragma once

#include <QString>

class DialogService;
class SharedState;

// The invisible first step of the program: makes sure the home-directory
// file "vosk.ini" exists and reads the home directory from it. Showing the
// main window afterwards is the caller's part.
class Begin
{
public:
    Begin(SharedState &state, DialogService &dialogs);

    // windowsFolder ends with a separator; workingFolder is the process's
    // current folder, with or without one.
    void load(const QString &windowsFolder, const QString &workingFolder);

    static QString iniFileName();

private:
    bool writeIniWhenMissing(const QString &iniPath, const QString &homeLine) const;
    static QString readFirstLine(const QString &iniPath, bool *ok);
    void tellOnce(const QString &iniPath, const QString &fallbackHome);

    SharedState &m_state;
    DialogService &m_dialogs;
};
