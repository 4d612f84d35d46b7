#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Where the lecture records of a show are: one file per lecture in the
// records folder, named after the date, the time and the show, as in
// "2026-12-14 0915 Auscultation of the Chest.csv".
class RecordFiles
{
public:
    // The show's name as it may stand in a file name: separators and
    // control characters become "_", so the name cannot lead out of the
    // records folder, and it is cut to a length file systems take.
    static QString safeShowName(const QString &showName);
    // The name of a lecture's record that is not yet in folder; a second
    // lecture begun in the same minute gets " (2)" and so on.
    static QString newFileName(const QString &folder, const QDateTime &began, const QString &showName);
    // The paths of the show's records in folder, the newest first.
    static QStringList ofShow(const QString &folder, const QString &showName);
    // The show's name from its folder, "Lecture" when it has none.
    static QString showNameOf(const QString &showFolder);
};
