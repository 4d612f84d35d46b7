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
// added, a row cut short by a crash, a stroke that is not one) are passed
// over.
//
// After the header a "Version" row gives the version of the rows in its
// Value field. Files without one are of the first version, which had no
// drawings; a later version may add kinds of rows within its number (they
// are passed over), while a new number means rows of the kinds known here
// changed their meaning, so such a file is not read at all.
class LectureEvents
{
public:
    static constexpr int Version = 2;

    static QString pathFor(const QString &recordPath);
    // The rows an events file begins with: the header and the version.
    static QByteArray headerRow();
    static QByteArray row(const LectureEvent &event);
    // The events in the order of their times; none for a text that is not
    // an events file.
    static QList<LectureEvent> fromCsv(const QByteArray &text);
    // The events kept beside the record; none when it kept none.
    static QList<LectureEvent> readBeside(const QString &recordPath);
};
