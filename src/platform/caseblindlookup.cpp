#include "platform/caseblindlookup.h"

#include <QDir>
#include <QFileInfo>

QString CaseBlindLookup::find(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString exact = QDir(folder).filePath(name);
    const QFileInfo exactInfo(exact);
    if (exactInfo.isFile() && !exactInfo.isHidden())
        return exactInfo.fileName();

    // A name with a folder part is looked up in that folder.
    const QFileInfo asked(exact);
    const QDir dir = asked.dir();
    const QString wanted = asked.fileName();
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().compare(wanted, Qt::CaseInsensitive) == 0)
            return entry.fileName();
    }
    return {};
}
