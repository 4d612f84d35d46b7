/*
 * Writes a byte array to a file and reports success only if every byte was written and flushed.
 */
#include "pdfimport/wholefilewriter.h"

#include <QFile>

bool WholeFileWriter::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // Closing can fail too, and its error shows in error() afterwards.
    return written && file.error() == QFileDevice::NoError;
}
