/*
 * Turns lecture events into rows of comma-separated text and back. Writing puts a header and a
 * Version row first, then one row per event, with empty fields for a zero slide or length. Reading
 * checks the header and the version, then reads each later row on its own, drops any that does not
 * read, and sorts what is left by time.
 */
#include "records/lectureevents.h"

#include "records/csvtext.h"
#include "records/recordfiles.h"
#include "show/inkfile.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <optional>

namespace {

const QStringList Header = {QStringLiteral("Event"), QStringLiteral("At (ms)"), QStringLiteral("Slide"),
                            QStringLiteral("Value"), QStringLiteral("Length (ms)")};

// In the order of LectureEvent::Kind.
const std::array<QString, 11> KindNames = {
    QStringLiteral("Transition"),   QStringLiteral("Movie started"),     QStringLiteral("Movie stopped"),
    QStringLiteral("Clip"),         QStringLiteral("Cover"),             QStringLiteral("Overview"),
    QStringLiteral("Stroke"),       QStringLiteral("Kept stroke"),       QStringLiteral("Stroke taken back"),
    QStringLiteral("Drawing cleared"), QStringLiteral("Blank page")};

const QString VersionWord = QStringLiteral("Version");

// The version a file's rows are of: that of its "Version" row right after
// the header, the first without one; none when that row does not read.
std::optional<int> versionOf(const QList<QStringList> &rows)
{
    // With fewer than two rows, or no "Version" word opening the second row, the file counts as
    // version 1; the number itself sits in the fourth field, Value.
    if (rows.size() < 2 || rows.at(1).value(0) != VersionWord)
        return 1;
    bool read = false;
    const int version = rows.at(1).value(3).toInt(&read);
    if (!read || version < 1)
        return std::nullopt;
    return version;
}

bool isStroke(LectureEvent::Kind kind)
{
    return kind == LectureEvent::Kind::Stroke || kind == LectureEvent::Kind::KeptStroke;
}


std::optional<LectureEvent::Kind> kindFrom(const QString &text)
{
    const auto found = std::find(KindNames.begin(), KindNames.end(), text);
    if (found == KindNames.end())
        return std::nullopt;
    // The position in KindNames is the Kind's value, so the name found at position 6 gives Stroke.
    return LectureEvent::Kind(found - KindNames.begin());
}

std::optional<LectureEvent> eventFrom(const QStringList &fields)
{
    if (fields.size() != Header.size())
        return std::nullopt;
    const std::optional<LectureEvent::Kind> kind = kindFrom(fields.at(0));
    bool atRead = false;
    bool slideRead = false;
    bool lengthRead = false;
    LectureEvent event;
    event.atMs = fields.at(1).toLongLong(&atRead);
    // An empty slide or length field reads as 0; a filled one must be a whole number not below 0.
    event.slide = fields.at(2).isEmpty() ? 0 : fields.at(2).toInt(&slideRead);
    event.value = fields.at(3);
    event.lengthMs = fields.at(4).isEmpty() ? 0 : fields.at(4).toInt(&lengthRead);
    const bool slideFine = fields.at(2).isEmpty() || (slideRead && event.slide >= 0);
    const bool lengthFine = fields.at(4).isEmpty() || (lengthRead && event.lengthMs >= 0);
    if (!kind || !atRead || event.atMs < 0 || !slideFine || !lengthFine)
        return std::nullopt;
    // A stroke row whose value the ink file code does not read as a stroke is dropped, like any
    // other row that does not read.
    if (isStroke(*kind) && !InkFile::strokeFrom(event.value.toUtf8()))
        return std::nullopt;
    event.kind = *kind;
    return event;
}

} // namespace

QString LectureEvents::pathFor(const QString &recordPath)
{
    return RecordFiles::besideRecord(recordPath, QStringLiteral(".events"));
}

QByteArray LectureEvents::headerRow()
{
    return CsvText::row(Header)
           + CsvText::row({VersionWord, QStringLiteral("0"), QString(), QString::number(Version), QString()});
}

QByteArray LectureEvents::row(const LectureEvent &event)
{
    return CsvText::row({KindNames.at(size_t(event.kind)), QString::number(event.atMs),
                         event.slide > 0 ? QString::number(event.slide) : QString(), event.value,
                         event.lengthMs > 0 ? QString::number(event.lengthMs) : QString()});
}

QList<LectureEvent> LectureEvents::fromCsv(const QByteArray &text)
{
    const QList<QStringList> rows = CsvText::rows(text);
    QList<LectureEvent> events;
    const std::optional<int> version = versionOf(rows);
    if (rows.isEmpty() || rows.first() != Header || !version || *version > Version)
        return events;
    // Starting at 1 passes over the header; the Version row fails eventFrom, since "Version" is no
    // kind name, and is dropped with the rest that do not read.
    for (qsizetype i = 1; i < rows.size(); ++i)
        if (const std::optional<LectureEvent> event = eventFrom(rows.at(i)))
            events << *event;
    // A stable sort keeps events of the same time in the order they were written.
    std::stable_sort(events.begin(), events.end(),
                     [](const LectureEvent &a, const LectureEvent &b) { return a.atMs < b.atMs; });
    return events;
}

QList<LectureEvent> LectureEvents::readBeside(const QString &recordPath)
{
    QFile file(pathFor(recordPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromCsv(file.readAll());
}
