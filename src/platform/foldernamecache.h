#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// The names in a folder that equal a name without regard to case, from a
// listing of the folder kept between lookups: a strip of slides asks for
// every shown slide's attachments and notes, and listing a folder of a
// thousand slides for each of those names would cost a frame each.
//
// A kept listing is used only while the folder's own change time shows
// that no entry was added, removed or renamed since it was taken, and only
// once that time lies further back than the coarsest file system's time
// steps, so that a change in the same time step as the listing is never
// missed. A folder changed a moment ago is listed afresh for every lookup.
// Safe to call from any thread.
class FolderNameCache
{
public:
    // kind: QDir::Files or QDir::Dirs, without hidden entries. Empty when
    // nothing matches or the folder cannot be listed.
    static QStringList matching(const QString &folder, const QString &name, QDir::Filters kind);
};
