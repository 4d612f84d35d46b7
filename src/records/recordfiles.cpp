/*
 * Names, finds and pairs up the record files. ofShow reads only the opening of each .csv file in
 * the folder, keeps those that belong to the show and sorts them newest first. File names are
 * built from the minute the lecture began and a cleaned show name. The voice recording is found by
 * swapping the record's extension.
 */
#include "records/recordfiles.h"

#include "records/lecturerecord.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int MostNameBytes = 200;
const QString Extension = QStringLiteral(".csv");

// When a record kept its folder, the whole path decides, normalized the same way it was written;
// otherwise the folder's last name must match the name the record gives.
bool isOfShow(const LectureRecord &record, const QString &showFolder)
{
    if (!record.showFolder.isEmpty())
        return record.showFolder == RecordFiles::showPathOf(showFolder);
    return record.showName == RecordFiles::showNameOf(showFolder);
}

} // namespace

QString RecordFiles::safeShowName(const QString &showName)
{
    QString safe;
    for (QChar c : showName) {
        const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\');
        // Each separator or control character becomes one "_", so "A/B" becomes "A_B".
        safe += separator || c.category() == QChar::Other_Control ? QChar(QLatin1Char('_')) : c;
    }
    // The limit is counted in UTF-8 bytes, and characters are dropped from the end until the name
    // fits.
    while (safe.toUtf8().size() > MostNameBytes)
        safe.chop(1);
    // The emptiness test uses the trimmed name, but a name that passes is returned untrimmed.
    return safe.trimmed().isEmpty() ? QStringLiteral("Lecture") : safe;
}

QString RecordFiles::fileName(const QDateTime &began, const QString &showName, int copy)
{
    const QString time = began.toString(QStringLiteral("yyyy-MM-dd hhmm"));
    // Copies 1 and below add no number to the time.
    const QString numbered = copy > 1 ? time + QLatin1Char('-') + QString::number(copy) : time;
    return numbered + QLatin1Char(' ') + safeShowName(showName) + Extension;
}

QStringList RecordFiles::ofShow(const QString &folder, const QString &showFolder)
{
    struct Found
    {
        QString path;
        QDateTime began;
    };
    QList<Found> found;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*") + Extension}, QDir::Files);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        const std::optional<LectureRecord> record = LectureRecord::readOpening(path);
        if (record && isOfShow(*record, showFolder))
            found.append({path, record->began});
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        // Later beginnings come first; records that began at the same moment are ordered by path,
        // descending, so the order stays fixed.
        return a.began != b.began ? a.began > b.began : a.path > b.path;
    });
    QStringList paths;
    paths.reserve(found.size());
    for (const Found &record : std::as_const(found))
        paths << record.path;
    return paths;
}

QString RecordFiles::showNameOf(const QString &showFolder)
{
    const QString name = QDir(QDir::cleanPath(QDir::fromNativeSeparators(showFolder))).dirName();
    // An empty folder, or one that cleans down to ".", names no show.
    return name.isEmpty() || name == QLatin1String(".") ? QStringLiteral("Lecture") : name;
}

QString RecordFiles::showPathOf(const QString &showFolder)
{
    if (showFolder.isEmpty())
        return {};
    // Made absolute and cleaned, so the same folder given with a relative path or native
    // separators matches the path a record kept.
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(showFolder)).absoluteFilePath());
}

QString RecordFiles::besideRecord(const QString &recordPath, const QString &extension)
{
    QString base = recordPath;
    // The record's extension is matched in any case, so "X.CSV" gives "X.opus"; a path without it
    // simply has the extension appended.
    if (base.endsWith(Extension, Qt::CaseInsensitive))
        base.chop(Extension.size());
    return base + extension;
}

QString RecordFiles::voiceOf(const QString &recordPath)
{
    return besideRecord(recordPath, QStringLiteral(".opus"));
}

bool RecordFiles::hasVoice(const QString &recordPath)
{
    const QFileInfo voice(voiceOf(recordPath));
    // A voice file that exists but is empty counts as no voice.
    return voice.isFile() && voice.size() > 0;
}
