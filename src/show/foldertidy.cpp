#include "show/foldertidy.h"

#include "show/inkfile.h"
#include "show/showlist.h"
#include "show/slidetransition.h"
#include "show/speakernotes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

bool equalsCaseBlind(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isAttachmentName(const QString &fileName)
{
    static const QStringList endings = {QStringLiteral(".1"), QStringLiteral(".2"),
                                        QStringLiteral(".3"), QStringLiteral(".4")};
    return endings.contains(fileName.right(2));
}

QByteArray contentHash(const QString &path, bool *ok)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    *ok = file.open(QIODevice::ReadOnly) && hash.addData(&file);
    return hash.result();
}

// A real folder inside the show folder, made when missing. A link or a file
// in its place is refused, so nothing ever leaves the show folder.
bool ensureBackFolder(const QString &backDir, QString *error)
{
    // Without its trailing separator, so that a link is seen as a link.
    const QFileInfo info(QDir::cleanPath(backDir));
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        *error = QStringLiteral("%1 is not a folder of the show, so no file was moved.").arg(backDir);
        return false;
    }
    if (!info.exists() && !QDir().mkdir(backDir)) {
        *error = QStringLiteral("Could not create the folder %1, so no file was moved.").arg(backDir);
        return false;
    }
    return true;
}

} // namespace

QString FolderTidy::backFolderName()
{
    return QStringLiteral("Back");
}

bool FolderTidy::isKept(const QString &fileName, const QStringList &listLines,
                        const QString &showListFileName)
{
    if (equalsCaseBlind(fileName, QStringLiteral("show.shw"))
        || equalsCaseBlind(fileName, QStringLiteral("show.bak"))
        || equalsCaseBlind(fileName, showListFileName) || isAttachmentName(fileName))
        return true;
    // A slide's speaker notes, drawing and own transition stay while the slide does.
    const QStringList belongsTo = {fileName, SpeakerNotes::slideOf(fileName), InkFile::slideOf(fileName),
                                   SlideTransition::slideOf(fileName)};
    for (const QString &line : listLines) {
        for (const QString &slide : belongsTo) {
            if (!slide.isEmpty() && equalsCaseBlind(slide, line))
                return true;
        }
    }
    return false;
}

FolderTidy::Result FolderTidy::tidy(const QString &showDir, const QString &showFilePath, const QStringList &alsoKept)
{
    Result result;
    bool readable = false;
    const QStringList lines = ReadShowList(showFilePath, &readable) + alsoKept;
    if (!readable) {
        // Without the list every slide would look unused: move nothing.
        result.error = QStringLiteral("Could not read the show list %1, so no file was moved.")
                           .arg(showFilePath);
        return result;
    }
    // An automatic show's list names almost none of its media: its own
    // lists, prepared by hand, name them, so nothing of its folder moves.
    if (IsAutoShowList(showFilePath))
        return result;
    const QString showListFileName = QFileInfo(showFilePath).fileName();
    const QFileInfoList entries =
        QDir(showDir).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                    QDir::Name);
    const QString backDir = showDir + backFolderName() + QDir::separator();
    bool backReady = false;
    for (const QFileInfo &entry : entries) {
        if (isKept(entry.fileName(), lines, showListFileName))
            continue;
        if (!backReady && !(backReady = ensureBackFolder(backDir, &result.error)))
            return result;
        if (moveIntoBack(entry.absoluteFilePath(), backDir))
            result.moved << entry.fileName();
        else
            result.failed << entry.fileName();
    }
    return result;
}

bool FolderTidy::moveIntoBack(const QString &source, const QString &backDir)
{
    const QString target = backDir + QFileInfo(source).fileName();
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    // Where a rename cannot be done the file is copied, the copy checked,
    // and only then is the original deleted.
    return copyVerified(source, target) && QFile::remove(source);
}

bool FolderTidy::copyVerified(const QString &source, const QString &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QTemporaryFile copy(QFileInfo(target).absolutePath() + QStringLiteral("/.tidy-copy-XXXXXX"));
    if (!copy.open())
        return false;
    while (!input.atEnd()) {
        const QByteArray block = input.read(1 << 20);
        if (block.isEmpty() || copy.write(block) != block.size())
            return false;
    }
    if (!copy.flush())
        return false;
    bool sourceOk = false;
    bool copyOk = false;
    if (contentHash(source, &sourceOk) != contentHash(copy.fileName(), &copyOk) || !sourceOk || !copyOk)
        return false;
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    copy.setAutoRemove(false);
    return true;
}
