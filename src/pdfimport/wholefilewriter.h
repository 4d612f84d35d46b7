#pragma once

#include <QByteArray>
#include <QString>

// Writes a new file in one piece and flushes it, so that a full disk shows
// as a failure here rather than as a short file nobody notices.
class WholeFileWriter
{
public:
    static bool write(const QString &path, const QByteArray &bytes);
};
