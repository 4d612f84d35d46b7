/*
 * Tries the base path beside the PDF, then "base (2)", "base (3)" and so on, until one is not
 * taken.
 */
#include "pdfimport/importfoldername.h"

#include <QDir>
#include <QFileInfo>

QString ImportFolderName::freeFolderFor(const QString &pdfPath)
{
    const QFileInfo pdf(pdfPath);
    // completeBaseName drops only the last suffix, so "a.b.pdf" gives the base "a.b".
    const QString base = pdf.absoluteDir().filePath(pdf.completeBaseName());
    for (int n = 1;; ++n) {
        const QString path = candidate(base, n);
        if (!taken(path))
            return path;
    }
}

QString ImportFolderName::candidate(const QString &base, int n)
{
    return n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
}

// A dangling link also holds the name: renaming onto it would replace it.
bool ImportFolderName::taken(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}
