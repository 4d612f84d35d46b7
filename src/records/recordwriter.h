#pragma once

#include "platform/durableappendfile.h"
#include "records/lectureevent.h"
#include "records/recordedslide.h"

#include <QDateTime>
#include <QString>

// Writes the record of one lecture into the records folder as it goes: the
// header, "Began" and "Folder" rows when it begins, a row for each slide as
// it is left, the "Ended" row at the end. Each row reaches the system before
// the call returns. After the first failure it writes nothing more and keeps
// the reason; a file that did not even take its first rows is removed, so
// that no empty record is left to be listed. The lecture's events go to
// their own file beside the record; when that fails the slides are still
// recorded, and the events' reason is kept apart.
class RecordWriter
{
public:
    // Creates the folder when missing and the lecture's file in it, a new
    // one even when another lecture of the same name began in that minute.
    bool begin(const QString &folder, const QString &showFolder, const QDateTime &began);
    bool addSlide(const RecordedSlide &slide);
    bool addEvent(const LectureEvent &event);
    bool end(const QDateTime &ended, double lectureSeconds);

    // The record's file; "" when none was begun.
    QString path() const { return m_path; }
    bool failed() const { return !m_error.isEmpty(); }
    // What went wrong, in the lecturer's words, with the file or folder.
    QString error() const { return m_error; }
    QString eventsError() const { return m_eventsError; }

private:
    bool createNew(const QString &folder, const QString &showName, const QDateTime &began);
    bool fail(const QString &reason);
    bool failOnFile(const QString &reason);
    bool write(const QByteArray &rows);
    bool openEvents();
    bool writeEvents(const QByteArray &rows);

    DurableAppendFile m_file;
    DurableAppendFile m_events;
    QString m_path;
    QString m_error;
    QString m_eventsError;
};
