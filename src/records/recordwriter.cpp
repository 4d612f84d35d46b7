/*
 * begin makes the folder, claims a file name nobody holds, writes the opening rows and opens the
 * events file beside the record. Each later row is appended through write, which refuses
 * everything after the first failure kept in m_error. The events file keeps its own failure in
 * m_eventsError, so losing it never stops the slides from being recorded.
 */
#include "records/recordwriter.h"

#include "records/lectureevents.h"
#include "records/lecturerecord.h"
#include "records/recordfiles.h"

#include <QDir>
#include <QFile>

namespace {

// More lectures of one show begun in one minute than anyone gives.
constexpr int MostCopies = 1000;

} // namespace

bool RecordWriter::begin(const QString &folder, const QString &showFolder, const QDateTime &began)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)));
    const QString showName = RecordFiles::showNameOf(showFolder);
    if (!createNew(folder, showName, began)) {
        // createNew may have left m_path at the last name it tried, so m_path is cleared and
        // path() reports no record.
        m_path.clear();
        return false;
    }
    const QByteArray opening = LectureRecord::headerRow() + LectureRecord::beganRow(showName, began)
                               + LectureRecord::folderRow(RecordFiles::showPathOf(showFolder));
    const bool opened =
        m_file.open(m_path) || failOnFile(m_file.errorString());
    if (opened && write(opening)) {
        // openEvents's result is ignored, because a failed events file still lets the lecture be
        // recorded.
        openEvents();
        return true;
    }
    // Removes the file that createNew claimed, so that a record without its opening rows is not
    // left behind.
    QFile::remove(m_path);
    m_path.clear();
    return false;
}

// The file is made here and only here, so that a second lecture, even one
// begun by another copy of the program, never writes into the first one's.
bool RecordWriter::createNew(const QString &folder, const QString &showName, const QDateTime &began)
{
    const QDir dir(folder);
    for (int copy = 1; copy <= MostCopies; ++copy) {
        m_path = dir.filePath(RecordFiles::fileName(began, showName, copy));
        QFile file(m_path);
        // NewOnly refuses a name that is taken, and the loop then tries the next copy: with "0915
        // Chest.csv" taken, "0915-2 Chest.csv" is tried. The empty file made here stays to hold
        // the name and is opened again in begin.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        // A failure on a name that does not exist is not a clash of names, so trying more copies
        // would not help.
        if (!file.exists())
            return failOnFile(file.errorString());
    }
    return fail(QStringLiteral("Too many records in %1 are named after this minute.")
                    .arg(QDir::toNativeSeparators(folder)));
}

bool RecordWriter::addSlide(const RecordedSlide &slide)
{
    return write(LectureRecord::slideRow(slide));
}

bool RecordWriter::addEvent(const LectureEvent &event)
{
    return writeEvents(LectureEvents::row(event));
}

bool RecordWriter::end(const QDateTime &ended, double lectureSeconds)
{
    return write(LectureRecord::endedRow(ended, lectureSeconds));
}

bool RecordWriter::fail(const QString &reason)
{
    m_error = reason;
    return false;
}

bool RecordWriter::failOnFile(const QString &reason)
{
    return fail(QDir::toNativeSeparators(m_path) + QStringLiteral(": ") + reason);
}

bool RecordWriter::write(const QByteArray &rows)
{
    // Once failed() is true, every later write returns false at once.
    if (failed() || !m_file.isOpen())
        return false;
    if (m_file.append(rows))
        return true;
    return failOnFile(m_file.errorString());
}

bool RecordWriter::openEvents()
{
    const QString path = LectureEvents::pathFor(m_path);
    if (!m_events.open(path)) {
        m_eventsError = QDir::toNativeSeparators(path) + QStringLiteral(": ") + m_events.errorString();
        return false;
    }
    return writeEvents(LectureEvents::headerRow());
}

bool RecordWriter::writeEvents(const QByteArray &rows)
{
    // Events follow the same rule as the record, but under their own error, which leaves write
    // untouched.
    if (!m_eventsError.isEmpty() || !m_events.isOpen())
        return false;
    if (m_events.append(rows))
        return true;
    m_eventsError = QDir::toNativeSeparators(LectureEvents::pathFor(m_path)) + QStringLiteral(": ")
                    + m_events.errorString();
    return false;
}
