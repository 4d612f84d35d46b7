#include "platform/caseblindlookup.h"

#include "platform/foldernamecache.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

bool isOrdinaryFile(const QFileInfo &info)
{
    return info.isFile() && !info.isHidden();
}

// The entry of the folder that matches the wanted name case-blind: the exact
// spelling when it is there, otherwise the first match in sorted order, so
// the choice does not depend on the order the folder lists its entries in.
QString matchingEntry(const QString &folder, const QString &wanted, QDir::Filters kind)
{
    const QStringList matches = FolderNameCache::matching(folder, wanted, kind);
    if (matches.isEmpty())
        return {};
    if (matches.contains(wanted))
        return wanted;
    return *std::min_element(matches.cbegin(), matches.cend());
}

// Walks the parts of the name from the folder down, taking each part as it
// is spelled on disk. Empty parts, "." and ".." are taken as written.
QString spelledOnDisk(const QString &folder, const QString &name)
{
    if (name.endsWith(QLatin1Char('/')))
        return {};
    QStringList parts = name.split(QLatin1Char('/'));
    const QString last = parts.takeLast();
    QString at = QDir::isAbsolutePath(name) ? QDir::rootPath() : folder;
    for (QString &part : parts) {
        if (!part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..")
            && !QFileInfo(QDir(at).filePath(part)).isDir()) {
            part = matchingEntry(at, part, QDir::Dirs);
            if (part.isEmpty())
                return {};
        }
        at = QDir(at).filePath(part);
    }
    if (!isOrdinaryFile(QFileInfo(QDir(at).filePath(last)))) {
        const QString found = matchingEntry(at, last, QDir::Files);
        if (found.isEmpty())
            return {};
        parts << found;
    } else {
        parts << last;
    }
    return parts.join(QLatin1Char('/'));
}

} // namespace

QString CaseBlindLookup::find(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return {};
    if (isOrdinaryFile(QFileInfo(QDir(folder).filePath(name))))
        return name;
    return spelledOnDisk(folder, name);
}

QString CaseBlindLookup::path(const QString &folder, const QString &name)
{
    const QString found = find(folder, name);
    return folder + (found.isEmpty() ? name : found);
}
