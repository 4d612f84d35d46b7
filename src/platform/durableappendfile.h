#pragma once

#include <QByteArray>
#include <QString>
#include <QThreadPool>

// A file that only grows, for logs that must survive the program: every
// append is written to the system at once, so a killed process keeps all
// of it, and is then forced to the disk so that a power cut keeps it too.
// The forcing runs on a worker of its own in the order of the appends, so
// the caller does not wait for the disk.
class DurableAppendFile
{
public:
    DurableAppendFile() = default;
    ~DurableAppendFile();
    DurableAppendFile(const DurableAppendFile &) = delete;
    DurableAppendFile &operator=(const DurableAppendFile &) = delete;

    // Creates the file when missing (and its folder's entry on the disk);
    // false with errorString() when it cannot be opened for appending.
    bool open(const QString &path);
    // The whole of bytes at the end, or false with errorString().
    bool append(const QByteArray &bytes);
    bool isOpen() const { return m_descriptor >= 0; }
    QString errorString() const { return m_error; }

private:
    void syncLater();
    bool fail(int error);

    int m_descriptor = -1;
    QString m_error;
    QThreadPool m_syncer;
};
