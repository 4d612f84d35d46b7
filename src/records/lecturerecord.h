#pragma once

#include "records/recordedslide.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The record of one lecture: the show it was given from, when it began and
// ended and every stay of a slide on screen in order. Its file is
// comma-separated text with a header row, a "Began" row, a "Folder" row
// with the show's whole path, one "Slide" row per stay and an "Ended" row,
// written row by row as the lecture goes, so a lecture cut short keeps
// every row up to the cut and simply lacks its "Ended" row. Stays are whole
// milliseconds, so that no spreadsheet reads them by its own decimal sign;
// records that kept them as decimal seconds, and no folder, still read.
class LectureRecord
{
public:
    QString showName;
    // The show's whole path; empty in records that did not keep it.
    QString showFolder;
    QDateTime began;
    // Null while the lecture runs or when it was cut short.
    QDateTime ended;
    QList<RecordedSlide> slides;

    static QByteArray headerRow();
    static QByteArray beganRow(const QString &showName, const QDateTime &began);
    static QByteArray folderRow(const QString &showFolder);
    static QByteArray slideRow(const RecordedSlide &slide);
    static QByteArray endedRow(const QDateTime &ended, double lectureSeconds);

    // The record a file holds; none when it is not a lecture record.
    static std::optional<LectureRecord> fromCsv(const QByteArray &text);
    static std::optional<LectureRecord> read(const QString &path);
    // The record's show and start, from the rows before its first slide:
    // enough to tell whose it is without reading a long lecture.
    static std::optional<LectureRecord> readOpening(const QString &path);

    double totalSeconds() const;

private:
    enum class Rows { All, BeforeSlides };
    enum class StayUnit { Seconds, Milliseconds };
    static std::optional<LectureRecord> parse(const QByteArray &text, Rows wanted);
    bool takeRow(const QStringList &fields, StayUnit unit);
};
