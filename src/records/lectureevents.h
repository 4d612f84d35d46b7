#pragma once

#include "records/lectureevent.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The events of a lecture, kept beside its record in a file of their own
// (the record's name with ".events" in place of ".csv"), comma-separated
// with a header row and one row per event, written as they happen. They
// are not rows of the record itself: a reader of records stops at the
// first row it does not know, and records must stay readable by every
// version that reads them. Rows that do not read (a kind a later version
// added, a row cut short by a crash) are passed over.
class LectureEvents
{
public:
    static QString pathFor(const QString &recordPath);
    static QByteArray headerRow();
    static QByteArray row(const LectureEvent &event);
    // The events in the order of their times; none for a text that is not
    // an events file.
    static QList<LectureEvent> fromCsv(const QByteArray &text);
    // The events kept beside the record; none when it kept none.
    static QList<LectureEvent> readBeside(const QString &recordPath);
};
