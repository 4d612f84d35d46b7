#include "records/recordwriter.h"

#include "records/lecturerecord.h"
#include "records/recordfiles.h"

#include <QDir>

bool RecordWriter::begin(const QString &folder, const QString &showName, const QDateTime &began)
{
    if (!QDir().mkpath(folder)) {
        m_error = QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    m_path = QDir(folder).filePath(RecordFiles::newFileName(folder, began, showName));
    if (!m_file.open(m_path)) {
        m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), m_file.errorString());
        return false;
    }
    return write(LectureRecord::headerRow() + LectureRecord::beganRow(showName, began));
}

bool RecordWriter::addSlide(const RecordedSlide &slide)
{
    return write(LectureRecord::slideRow(slide));
}

bool RecordWriter::end(const QDateTime &ended, double lectureSeconds)
{
    return write(LectureRecord::endedRow(ended, lectureSeconds));
}

bool RecordWriter::write(const QByteArray &rows)
{
    if (failed() || !m_file.isOpen())
        return false;
    if (m_file.append(rows))
        return true;
    m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), m_file.errorString());
    return false;
}
