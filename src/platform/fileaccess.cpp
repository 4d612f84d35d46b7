#include "platform/fileaccess.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const gid_t NoGroup = gid_t(-1);
}

FileAccess::FileAccess(mode_t permissions, gid_t group)
    : m_permissions(permissions)
    , m_group(group)
{
}

FileAccess FileAccess::ofFileOrNew(const QString &path)
{
    struct stat existing;
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        return FileAccess(existing.st_mode & 0777, existing.st_gid);
    return FileAccess(0666 & ~creationMask(), NoGroup);
}

bool FileAccess::giveTo(int handle) const
{
    // A group the user is not a member of cannot be given: the file then
    // keeps the creator's group, and only the permissions follow.
    if (m_group != NoGroup && ::fchown(handle, uid_t(-1), m_group) != 0 && errno != EPERM)
        return false;
    return ::fchmod(handle, m_permissions) == 0;
}

// Read from the kernel's process status where it is offered: setting the
// mask to learn it would change it for a moment for every thread.
mode_t FileAccess::creationMask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            bool ok = false;
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(mask);
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
