/*
 * Writes a lecture record row by row and reads it back. Every row has the header's seven fields,
 * empty where the row has no use for one. Reading picks the stay unit from the header, then lets
 * takeRow fill the record one row at a time until the first row that does not read, so a file cut
 * short gives the record up to its cut. readOpening reads only the first bytes and stops at the
 * first slide row.
 */
#include "records/lecturerecord.h"

#include "records/csvtext.h"

#include <QFile>

#include <array>
#include <cmath>

namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QStringList headerWithStays(const QString &stayed)
{
    return {QStringLiteral("Event"), QStringLiteral("Slide"), QStringLiteral("Name"), QStringLiteral("Time"),
            stayed, QStringLiteral("Allotment (s)"), QStringLiteral("Left by")};
}

const QStringList Header = headerWithStays(QStringLiteral("Stayed (ms)"));
// Records written before the stays were whole milliseconds.
const QStringList SecondsHeader = headerWithStays(QStringLiteral("Stayed (s)"));
// The show's name and start lead the file; its path is far below this.
constexpr qint64 OpeningBytes = 16 * 1024;
const QString Began = QStringLiteral("Began");
const QString Folder = QStringLiteral("Folder");
const QString Slide = QStringLiteral("Slide");
const QString Ended = QStringLiteral("Ended");

const std::array<QString, 4> LeftNames = {QStringLiteral("next"), QStringLiteral("back"), QStringLiteral("jump"),
                                          QStringLiteral("leave")};

QString milliseconds(double seconds)
{
    // Rounds to the nearest millisecond: 2.3456 s is written as 2346.
    return QString::number(std::llround(seconds * 1000.0));
}

// The time of day goes into the file to the second; the milliseconds are
// in the stays.
QString timeText(const QDateTime &time)
{
    return time.toString(TimeFormat);
}

QDateTime timeFrom(const QString &text)
{
    return QDateTime::fromString(text, TimeFormat);
}

std::optional<RecordedSlide::Left> leftFrom(const QString &text)
{
    for (size_t i = 0; i < LeftNames.size(); ++i)
        if (LeftNames.at(i) == text)
            return RecordedSlide::Left(i);
    return std::nullopt;
}

} // namespace

QByteArray LectureRecord::headerRow()
{
    return CsvText::row(Header);
}

QByteArray LectureRecord::beganRow(const QString &showName, const QDateTime &began)
{
    return CsvText::row({Began, QString(), showName, timeText(began), QString(), QString(), QString()});
}

QByteArray LectureRecord::folderRow(const QString &showFolder)
{
    return CsvText::row({Folder, QString(), showFolder, QString(), QString(), QString(), QString()});
}

QByteArray LectureRecord::slideRow(const RecordedSlide &slide)
{
    return CsvText::row({Slide, QString::number(slide.position), slide.name, timeText(slide.came),
                         milliseconds(slide.stayedSeconds), QString::number(slide.allotmentSeconds),
                         LeftNames.at(size_t(slide.left))});
}

QByteArray LectureRecord::endedRow(const QDateTime &ended, double lectureSeconds)
{
    return CsvText::row(
        {Ended, QString(), QString(), timeText(ended), milliseconds(lectureSeconds), QString(), QString()});
}

std::optional<LectureRecord> LectureRecord::fromCsv(const QByteArray &text)
{
    return parse(text, Rows::All);
}

std::optional<LectureRecord> LectureRecord::parse(const QByteArray &text, Rows wanted)
{
    const QList<QStringList> rows = CsvText::rows(text);
    // Only the two known headers are accepted; a good header with no rows after it still gives an
    // empty record.
    if (rows.isEmpty() || (rows.first() != Header && rows.first() != SecondsHeader))
        return std::nullopt;
    const StayUnit unit = rows.first() == Header ? StayUnit::Milliseconds : StayUnit::Seconds;
    LectureRecord record;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        // With BeforeSlides, reading ends at the first Slide row, so readOpening never reads the
        // stays.
        if (wanted == Rows::BeforeSlides && rows.at(i).value(0) == Slide)
            break;
        if (!record.takeRow(rows.at(i), unit))
            break;
    }
    return record;
}

// A row that does not read is where a cut-short file ends.
bool LectureRecord::takeRow(const QStringList &fields, StayUnit unit)
{
    // Every known row has seven fields; a row with another count, as a cut last line may have,
    // ends the reading.
    if (fields.size() != Header.size())
        return false;
    const QString &event = fields.at(0);
    if (event == Began) {
        showName = fields.at(2);
        began = timeFrom(fields.at(3));
        return true;
    }
    if (event == Folder) {
        showFolder = fields.at(2);
        return true;
    }
    if (event == Ended) {
        ended = timeFrom(fields.at(3));
        return true;
    }
    // Any other event is read as a slide row and checked only once all fields are parsed: a wrong
    // event word, a position or stay that does not read, or an unknown way of leaving rejects it.
    bool positionRead = false;
    bool stayedRead = false;
    RecordedSlide slide;
    slide.position = fields.at(1).toInt(&positionRead);
    slide.name = fields.at(2);
    slide.came = timeFrom(fields.at(3));
    // Example: "2500" under the milliseconds header gives 2.5 s; under the seconds header "2.5" is
    // taken as it stands.
    slide.stayedSeconds = unit == StayUnit::Milliseconds ? double(fields.at(4).toLongLong(&stayedRead)) / 1000.0
                                                         : fields.at(4).toDouble(&stayedRead);
    // An allotment that does not read becomes 0 and does not reject the row.
    slide.allotmentSeconds = fields.at(5).toInt();
    const std::optional<RecordedSlide::Left> left = leftFrom(fields.at(6));
    if (event != Slide || !positionRead || !stayedRead || !left)
        return false;
    slide.left = *left;
    slides << slide;
    return true;
}

std::optional<LectureRecord> LectureRecord::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromCsv(file.readAll());
}

std::optional<LectureRecord> LectureRecord::readOpening(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.read(OpeningBytes), Rows::BeforeSlides);
}

// Sums the stays rather than taking ended minus began, so it gives a total for a record cut short
// with no Ended row.
double LectureRecord::totalSeconds() const
{
    double total = 0.0;
    for (const RecordedSlide &slide : slides)
        total += slide.stayedSeconds;
    return total;
}
