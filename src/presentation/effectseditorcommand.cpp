/*
 * Starts the program from the home directory as a detached process. When the file is missing or
 * the launch fails, it shows a warning naming the full path.
 */
#include "presentation/effectseditorcommand.h"

#include "platform/dialogservice.h"
#include "platform/processlauncher.h"

#include <QFileInfo>

EffectsEditorCommand::EffectsEditorCommand(ProcessLauncher &launcher, DialogService &dialogs)
    : m_launcher(launcher)
    , m_dialogs(dialogs)
{
}

QString EffectsEditorCommand::programPath(const QString &homeDir)
{
    // homeDir is joined with no separator, so it must already end with one.
    return homeDir + QStringLiteral("ArtZelk.exe");
}

void EffectsEditorCommand::run(QWidget *parent, const QString &homeDir, const QStringList &arguments)
{
    const QString program = programPath(homeDir);
    if (QFileInfo(program).isFile() && m_launcher.startDetached(program, arguments))
        return;
    m_dialogs.message(parent,
                      QStringLiteral("The effects editor \"%1\" was not found or could not be started.")
                          .arg(program),
                      QStringLiteral("Program Not Found"), DialogService::Icon::Warning);
}
