#include "show/showlist.h"

#include "platform/fileaccess.h"
#include "show/listtext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

const QString BackupName = QStringLiteral("show.bak");

// Where the line that begins at start ends: at the next carriage return or
// line feed, or at the end of the content.
qsizetype lineEnd(const QByteArray &content, qsizetype start)
{
    const auto found = std::find_if(content.cbegin() + start, content.cend(),
                                    [](char byte) { return byte == '\r' || byte == '\n'; });
    return found - content.cbegin();
}

// Lines end at CR LF, as the program writes them, and also at a carriage
// return or a line feed alone: lists written by hand on this system end
// their lines with a line feed, and no file name can hold either.
QStringList splitShowListLines(const QByteArray &content)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype end = lineEnd(content, start);
        lines << DecodeListLine(QByteArrayView(content).sliced(start, end - start));
        start = end + 1;
        if (end < content.size() && content.at(end) == '\r' && start < content.size()
            && content.at(start) == '\n')
            ++start;
    }
    return lines;
}

// Writes the bytes to a new hidden file in the show folder with the given
// access and flushes them to the disk. Returns the file's path, or an empty
// string on failure.
QString writeDurableTemporary(const QString &showDir, const QByteArray &bytes, const FileAccess &access,
                              QString *error)
{
    QTemporaryFile temporary(QDir(showDir).filePath(QStringLiteral(".show-save-XXXXXX")));
    temporary.setAutoRemove(false);
    if (!temporary.open()) {
        *error = QStringLiteral("Could not write in the show folder %1: %2")
                     .arg(showDir, temporary.errorString());
        return {};
    }
    // The temporary file is created private; it takes the list's access
    // before it takes the list's name.
    const bool written = temporary.write(bytes) == bytes.size() && temporary.flush()
                         && access.giveTo(temporary.handle()) && ::fsync(temporary.handle()) == 0;
    const QString path = temporary.fileName();
    temporary.close();
    if (!written) {
        *error = QStringLiteral("Could not write the new show list in %1: %2")
                     .arg(showDir, temporary.errorString());
        QFile::remove(path);
        return {};
    }
    return path;
}

bool renameReplacing(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Puts a whole copy of the list under the backup name in one step; a
// missing list leaves the backup as it was.
void backUpList(const QString &showDir, const QString &showFilePath, const FileAccess &access)
{
    QFile list(showFilePath);
    if (!list.open(QIODevice::ReadOnly))
        return;
    QString error;
    const QString copy = writeDurableTemporary(showDir, list.readAll(), access, &error);
    if (!copy.isEmpty() && !renameReplacing(copy, showDir + BackupName))
        QFile::remove(copy);
}

} // namespace

QStringList ReadShowList(const QString &path, bool *ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    if (!opened)
        return {};
    return splitShowListLines(file.readAll());
}

bool IsAutoShowList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray marker = "AutoShow";
    const QByteArray head = file.read(marker.size() + 1);
    return head == marker || head == marker + '\r' || head == marker + '\n';
}

QByteArray EncodeShowList(const QStringList &names)
{
    QByteArray bytes;
    for (const QString &name : names)
        bytes += name.toUtf8() + "\r\n";
    return bytes;
}

ShowListSaveResult WriteShowList(const QString &showDir, const QString &showFilePath,
                                 const QStringList &names)
{
    ShowListSaveResult result;
    // The saved list is open to whoever could open the list it replaces, so
    // a show in a shared folder stays usable for everyone.
    const FileAccess access = FileAccess::ofFileOrNew(showFilePath);
    const QString temporary = writeDurableTemporary(showDir, EncodeShowList(names), access, &result.error);
    if (temporary.isEmpty())
        return result;

    // The old list becomes the backup as a copy, so that the show list file
    // is never missing and each name always holds a whole list, whenever the
    // save is cut short. When no backup can be made the new list simply
    // replaces the old one.
    backUpList(showDir, showFilePath, access);
    if (!renameReplacing(temporary, showFilePath)) {
        QFile::remove(temporary);
        result.error = QStringLiteral("Could not put the new show list in place as %1").arg(showFilePath);
        return result;
    }
    result.saved = true;
    return result;
}

QString AttachmentName(const QString &slideName, int n)
{
    return slideName + QLatin1Char('.') + QString::number(n);
}
