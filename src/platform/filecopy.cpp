/*
 * Copies through QSaveFile in blocks of a mebibyte, after checking that the source is a regular
 * file and that the two names do not lead to one file. Any return before commit() leaves the
 * temporary file uncommitted, so the target stays as it was.
 */
#include "filecopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

constexpr qint64 BlockSize = 1 << 20;

FileCopy::Result failed(const QString &error)
{
    return {FileCopy::Result::Outcome::Failed, error};
}

} // namespace

bool FileCopy::isSameFile(const QString &first, const QString &second)
{
    struct stat firstStat {};
    struct stat secondStat {};
    if (::stat(QFile::encodeName(first).constData(), &firstStat) != 0
        || ::stat(QFile::encodeName(second).constData(), &secondStat) != 0)
        return false;
    // stat follows links, so a link and its target compare equal; a name that cannot be stat'ed
    // never matches.
    return firstStat.st_dev == secondStat.st_dev && firstStat.st_ino == secondStat.st_ino;
}

FileCopy::Result FileCopy::replace(const QString &source, const QString &target,
                                   const Progress &progress)
{
    if (!QFileInfo(source).isFile())
        return failed(QStringLiteral("There is no file \"%1\".").arg(source));
    if (isSameFile(source, target))
        return {Result::Outcome::SameFile, {}};

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed(in.errorString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());

    const qint64 total = in.size();
    qint64 done = 0;
    QByteArray block;
    // An empty read ends the loop at the end and on a read error alike; the check after the loop
    // tells them apart.
    while (!(block = in.read(BlockSize)).isEmpty()) {
        if (out.write(block) != block.size())
            return failed(out.errorString());
        done += block.size();
        if (progress && !progress(done, total)) {
            out.cancelWriting();
            return {Result::Outcome::Cancelled, QStringLiteral("The copy was cancelled.")};
        }
    }
    if (in.error() != QFileDevice::NoError)
        return failed(in.errorString());
    if (!out.commit())
        return failed(out.errorString());
    return {Result::Outcome::Copied, {}};
}
