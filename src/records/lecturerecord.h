#pragma once

#include "records/recordedslide.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The record of one lecture: when it began and ended and every stay of a
// slide on screen in order. Its file is comma-separated text with a header
// row, a "Began" row, one "Slide" row per stay and an "Ended" row, written
// row by row as the lecture goes, so a lecture cut short keeps every row up
// to the cut and simply lacks its "Ended" row.
class LectureRecord
{
public:
    QString showName;
    QDateTime began;
    // Null while the lecture runs or when it was cut short.
    QDateTime ended;
    QList<RecordedSlide> slides;

    static QByteArray headerRow();
    static QByteArray beganRow(const QString &showName, const QDateTime &began);
    static QByteArray slideRow(const RecordedSlide &slide);
    static QByteArray endedRow(const QDateTime &ended, double lectureSeconds);

    // The record a file holds; none when it is not a lecture record.
    static std::optional<LectureRecord> fromCsv(const QByteArray &text);
    static std::optional<LectureRecord> read(const QString &path);

    double totalSeconds() const;

private:
    bool takeRow(const QStringList &fields);
};
