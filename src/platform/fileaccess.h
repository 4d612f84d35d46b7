#pragma once

#include <QString>

#include <sys/types.h>

// Who may read and change a file: its permission bits and its group. Used to
// let a file written anew under a temporary name keep the access of the file
// it replaces.
class FileAccess
{
public:
    // The access of the regular file at the path; when there is none, what a
    // file this process creates gets: read and write for all, less the
    // process's file-creation mask, and the creator's group.
    static FileAccess ofFileOrNew(const QString &path);

    // Gives the open file this access; false when it could not. A group the
    // user may not give a file is left as it is.
    bool giveTo(int handle) const;

private:
    FileAccess(mode_t permissions, gid_t group);

    // The process's file-creation mask.
    static mode_t creationMask();

    mode_t m_permissions;
    gid_t m_group;
};
