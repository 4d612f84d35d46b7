/*
 * Compares two files by size first, then reads both side by side in 1 MiB blocks, stopping at the
 * first unequal block or when the progress callback returns false.
 */
#include "editor/filecomparison.h"

#include <QFile>

namespace {
constexpr qint64 kBlock = 1 << 20;
}

FileComparison::Outcome FileComparison::compare(const QString &first, const QString &second,
                                                const FileCopy::Progress &progress)
{
    QFile a(first);
    QFile b(second);
    if (a.size() != b.size() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return Outcome::Different;
    const qint64 total = a.size();
    while (!a.atEnd()) {
        if (a.read(kBlock) != b.read(kBlock))
            return Outcome::Different;
        if (progress && !progress(a.pos(), total))
            return Outcome::Cancelled;
    }
    return Outcome::Same;
}
