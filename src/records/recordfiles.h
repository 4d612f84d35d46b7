#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Where the lecture records of a show are: one file per lecture in the
// records folder, named after the date, the time and the show, as in
// "2026-12-14 0915 Auscultation of the Chest.csv". A record belongs to the
// show whose whole path it keeps, so that two shows in folders of the same
// name never share their records; the name only helps a person find it.
class RecordFiles
{
public:
    // The show's name as it may stand in a file name: separators and
    // control characters become "_", so the name cannot lead out of the
    // records folder, and it is cut to a length file systems take.
    static QString safeShowName(const QString &showName);
    // The name of a lecture's record: the first lecture begun in a minute
    // takes copy 1, "2026-12-14 0915 Chest.csv"; the next ones number the
    // time, "2026-12-14 0915-2 Chest.csv", where no show's name can stand.
    static QString fileName(const QDateTime &began, const QString &showName, int copy);
    // The paths of the show's records in folder, the newest first. Records
    // that kept no path are the show's when they name it; files that do
    // not read as a record are nobody's.
    static QStringList ofShow(const QString &folder, const QString &showFolder);
    // The show's name from its folder, "Lecture" when it has none.
    static QString showNameOf(const QString &showFolder);
    // A file kept beside a lecture's record under its name, with extension
    // (".opus") in place of the record's.
    static QString besideRecord(const QString &recordPath, const QString &extension);
    // Where the lecturer's voice recorded with a lecture is kept.
    static QString voiceOf(const QString &recordPath);
    // Whether the lecture has its voice recording: a file with something
    // in it.
    static bool hasVoice(const QString &recordPath);
    // The show's whole path as its records keep it; "" for no folder.
    static QString showPathOf(const QString &showFolder);
};
