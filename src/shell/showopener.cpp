#include "shell/showopener.h"

#include "state/filesystemfunctions.h"
#include "state/sharedstate.h"
#include "show/showlist.h"

#include <QDir>
#include <QFile>

ShowOpener::Outcome ShowOpener::open(const QString &path, SharedState &state)
{
    state.ShowDir = FolderOf(path);
    state.ShowFileName = FileNameOf(path);
    state.ShowFile = path;
    if (!state.ShowDir.isEmpty())
        QDir::setCurrent(state.ShowDir);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return Outcome::NoFirstLine;
    file.close();
    return IsAutoShowList(path) ? Outcome::AutomaticShow : Outcome::Show;
}
