/*
 * Appends bytes to a file through a raw descriptor opened with O_APPEND, writing each block in
 * full before returning, then queues an fdatasync on a one-thread pool so the syncs run in append
 * order off the caller's thread. The destructor waits for queued syncs before closing the
 * descriptor they use.
 */
#include "platform/durableappendfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The folder's own entry for a new file reaches the disk only when the
// folder is synced.
void syncFolderOf(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

DurableAppendFile::~DurableAppendFile()
{
    // Queued syncs hold the descriptor by value, so it must stay open until they finish.
    m_syncer.waitForDone();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool DurableAppendFile::open(const QString &path)
{
    m_syncer.setMaxThreadCount(1);
    m_descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (m_descriptor < 0)
        return fail(errno);
    syncFolderOf(path);
    return true;
}

bool DurableAppendFile::append(const QByteArray &bytes)
{
    if (m_descriptor < 0)
        return fail(EBADF);
    qsizetype done = 0;
    // write may take fewer bytes than asked; the loop resumes from done and retries on EINTR.
    while (done < bytes.size()) {
        const ssize_t written = ::write(m_descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno, so it is reported as no space left.
        if (written <= 0)
            return fail(written < 0 ? errno : ENOSPC);
        done += written;
    }
    syncLater();
    return true;
}

void DurableAppendFile::syncLater()
{
    const int descriptor = m_descriptor;
    // The descriptor stays open until the worker is done with it.
    m_syncer.start([descriptor] { ::fdatasync(descriptor); });
}

bool DurableAppendFile::fail(int error)
{
    m_error = QString::fromLocal8Bit(std::strerror(error));
    return false;
}
