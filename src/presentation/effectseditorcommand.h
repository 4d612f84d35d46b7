#pragma once

#include <QString>
#include <QStringList>

class DialogService;
class ProcessLauncher;
class QWidget;

// Starts the outside effects editor "ArtZelk.exe" from the home directory,
// and tells the lecturer which program was not found when it cannot start.
class EffectsEditorCommand
{
public:
    EffectsEditorCommand(ProcessLauncher &launcher, DialogService &dialogs);

    void run(QWidget *parent, const QString &homeDir, const QStringList &arguments = {});

    static QString programPath(const QString &homeDir);

private:
    ProcessLauncher &m_launcher;
    DialogService &m_dialogs;
};
