#pragma once

#include "platform/durableappendfile.h"
#include "records/recordedslide.h"

#include <QDateTime>
#include <QString>

// Writes the record of one lecture into the records folder as it goes: the
// header and "Began" rows when it begins, a row for each slide as it is
// left, the "Ended" row at the end. Each row reaches the system before the
// call returns. After the first failure it writes nothing more and keeps
// the reason.
class RecordWriter
{
public:
    // Creates the folder when missing and the lecture's file in it.
    bool begin(const QString &folder, const QString &showName, const QDateTime &began);
    bool addSlide(const RecordedSlide &slide);
    bool end(const QDateTime &ended, double lectureSeconds);

    QString path() const { return m_path; }
    bool failed() const { return !m_error.isEmpty(); }
    // What went wrong, in the lecturer's words, with the file or folder.
    QString error() const { return m_error; }

private:
    bool write(const QByteArray &rows);

    DurableAppendFile m_file;
    QString m_path;
    QString m_error;
};
