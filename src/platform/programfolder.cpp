#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString withSeparator(const QString &folder)
{
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

ProgramFolder::Folders runningProgram()
{
    return ProgramFolder::resolve(QCoreApplication::applicationDirPath(),
                                  QStringLiteral(VOSKHORN_DATA_FROM_EXECUTABLE));
}

} // namespace

QString ProgramFolder::path()
{
    return runningProgram().program;
}

QString ProgramFolder::parentPath()
{
    return runningProgram().parent;
}

ProgramFolder::Folders ProgramFolder::resolve(const QString &executableFolder,
                                              const QString &dataFolderFromExecutable)
{
    const QString installed = QDir::cleanPath(QDir(executableFolder).filePath(dataFolderFromExecutable));
    if (QFileInfo(installed).isDir()) {
        // Everything an installed copy ships lives in its one data folder,
        // the texture "above" the program too: the folder above it is the
        // system's shared data folder, which is not the program's to fill.
        const QString data = withSeparator(installed);
        return {data, data};
    }
    const QString program = withSeparator(executableFolder);
    return {program, program + QStringLiteral("..") + QDir::separator()};
}
