/*
 * Makes a chosen show list the open show, then sorts it as an ordinary show, an automatic show or
 * a file with no first line.
 */
#include "shell/showopener.h"

#include "platform/currentfolder.h"
#include "state/filesystemfunctions.h"
#include "state/sharedstate.h"
#include "show/showlist.h"

#include <QFile>

ShowOpener::Outcome ShowOpener::open(const QString &path, SharedState &state)
{
    // The globals are set before the file is checked, so they change even when the outcome is
    // NoFirstLine.
    state.ShowDir = FolderOf(path);
    state.ShowFileName = FileNameOf(path);
    state.ShowFile = path;
    if (!state.ShowDir.isEmpty())
        CurrentFolder::change(state.ShowDir);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return Outcome::NoFirstLine;
    file.close();
    return IsAutoShowList(path) ? Outcome::AutomaticShow : Outcome::Show;
}
