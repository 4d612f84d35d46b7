#include "records/recordfiles.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr int MostNameBytes = 200;
const QString Extension = QStringLiteral(".csv");

QString baseName(const QDateTime &began, const QString &showName)
{
    return began.toString(QStringLiteral("yyyy-MM-dd hhmm ")) + RecordFiles::safeShowName(showName);
}

} // namespace

QString RecordFiles::safeShowName(const QString &showName)
{
    QString safe;
    for (QChar c : showName) {
        const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\');
        safe += separator || c.category() == QChar::Other_Control ? QChar(QLatin1Char('_')) : c;
    }
    while (safe.toUtf8().size() > MostNameBytes)
        safe.chop(1);
    return safe.trimmed().isEmpty() ? QStringLiteral("Lecture") : safe;
}

QString RecordFiles::newFileName(const QString &folder, const QDateTime &began, const QString &showName)
{
    const QString base = baseName(began, showName);
    const QDir dir(folder);
    QString name = base + Extension;
    for (int copy = 2; dir.exists(name); ++copy)
        name = QStringLiteral("%1 (%2)%3").arg(base).arg(copy).arg(Extension);
    return name;
}

QStringList RecordFiles::ofShow(const QString &folder, const QString &showName)
{
    const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d{4} ")
                                     + QRegularExpression::escape(safeShowName(showName))
                                     + QStringLiteral("( \\(\\d+\\))?\\.csv$"));
    const QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("*") + Extension}, QDir::Files);
    names.removeIf([&pattern](const QString &name) { return !pattern.match(name).hasMatch(); });
    // The date and time lead the name, so the name's order is the lectures'.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const QString keyA = a.left(15);
        const QString keyB = b.left(15);
        return keyA != keyB ? keyA > keyB : a.size() != b.size() ? a.size() > b.size() : a > b;
    });
    QStringList paths;
    for (const QString &name : std::as_const(names))
        paths << dir.filePath(name);
    return paths;
}

QString RecordFiles::showNameOf(const QString &showFolder)
{
    const QString name = QDir(QDir::cleanPath(QDir::fromNativeSeparators(showFolder))).dirName();
    return name.isEmpty() || name == QLatin1String(".") ? QStringLiteral("Lecture") : name;
}
