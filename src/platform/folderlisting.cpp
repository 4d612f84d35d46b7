/*
 * Turns a semicolon-separated list of wildcards into case-blind expressions and lists those of a
 * folder's entries, sorted by name ignoring case, whose names match any of them.
 */
#include "platform/folderlisting.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QList<QRegularExpression> expressionsOf(const QString &patterns)
{
    QList<QRegularExpression> expressions;
    // Empty parts are skipped and each part trimmed, so "*.bmp; *.jpg;" gives two expressions; an
    // empty list gives none and matches nothing.
    const QStringList parts = patterns.split(u';', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        expressions << QRegularExpression(
            QRegularExpression::wildcardToRegularExpression(part.trimmed()),
            QRegularExpression::CaseInsensitiveOption);
    }
    return expressions;
}

bool matchesAny(const QString &name, const QList<QRegularExpression> &expressions)
{
    for (const QRegularExpression &expression : expressions) {
        if (expression.match(name).hasMatch())
            return true;
    }
    return false;
}

} // namespace

bool FolderListing::matches(const QString &name, const QString &patterns)
{
    return matchesAny(name, expressionsOf(patterns));
}

QStringList FolderListing::matching(const QString &folder, const QString &patterns)
{
    const QList<QRegularExpression> expressions = expressionsOf(patterns);
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot,
                                                             QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        // Only regular files, links to them included, whose names do not start with a dot pass,
        // whatever the filter let through.
        if (entry.isFile() && !entry.fileName().startsWith(u'.') && matchesAny(entry.fileName(), expressions))
            names << entry.fileName();
    }
    return names;
}
