/*
 * Thin path helpers over the platform lookups. Splitting a path into folder and name hinges on the
 * last QDir::separator(), the platform's native one.
 */
#include "state/filesystemfunctions.h"

#include "platform/caseblindlookup.h"
#include "platform/configfolder.h"
#include "platform/programfolder.h"
#include "platform/shortpathname.h"

#include <QDir>

namespace {

qsizetype lastSeparator(const QString &path)
{
    return path.lastIndexOf(QDir::separator());
}

} // namespace

QString WindowsFolder()
{
    return ConfigFolder::path();
}

int FileExists(const QString &folder, const QString &name)
{
    QString trimmedFolder = folder.trimmed();
    const QString trimmedName = name.trimmed();
    if (!trimmedFolder.endsWith(QDir::separator()))
        trimmedFolder += QDir::separator();
    const QString found = CaseBlindLookup::find(trimmedFolder, trimmedName);
    // The name is split again, so a name holding separators is compared by its last part:
    // "sub/a.txt" is compared as "a.txt".
    const QString askedName = FileNameOf(trimmedFolder + trimmedName);
    // The lookup's result must end in the asked name in any case: asking "PIC.JPG" where "pic.jpg"
    // is found gives -1, and an empty result gives 0.
    const bool exists = !found.isEmpty()
                        && FileNameOf(found).compare(askedName, Qt::CaseInsensitive) == 0;
    return exists ? -1 : 0;
}

QString FolderOf(const QString &path)
{
    const qsizetype at = lastSeparator(path);
    return at < 0 ? QString() : path.left(at + 1);
}

QString FileNameOf(const QString &path)
{
    const qsizetype at = lastSeparator(path);
    return (at < 0 ? path : path.mid(at + 1)).trimmed();
}

QString ShortPath(const QString &path)
{
    return ShortPathName::of(path);
}

QString ParentOfProgramFolder()
{
    return ProgramFolder::parentPath();
}
