/*
 * Reads and writes the drawing kept for each slide, in the text format described with InkFile.
 * Writing goes from encode, which puts the header, one strokeText line per stroke and the count
 * line together. Reading goes the other way: read checks the file's size and hands its bytes to
 * decode, which passes each stroke line to readStroke, and readStroke checks every value against
 * the limits below. The names of ink files come from one SlideFileEnding, so ".ink" is matched
 * case-blind wherever a name is tested.
 */
#include "show/inkfile.h"

#include "platform/caseblindlookup.h"
#include "show/slidefileending.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <optional>

namespace {

const SlideFileEnding InkEnding(QStringLiteral(".ink"));
const QByteArray Magic("voskhorn-ink");
const QByteArray StrokeWord("stroke");
const QByteArray EndWord("end");

// Anything larger is not a drawing of a slide; reading it would only tie up
// the memory of the lecture.
constexpr qint64 LargestFile = 64 * 1024 * 1024;
// Points may lie from -1 to 2 of the picture's size, and a pen may be at most a quarter of its
// width; readStroke refuses anything outside these.
constexpr qreal LowestPlace = -1.0;
constexpr qreal HighestPlace = 2.0;
constexpr qreal WidestPen = 0.25;

QByteArray number(qreal value)
{
    // Seven significant digits, so 0.123456789 is written as 0.1234568 and 0.1025 stays as it is.
    return QByteArray::number(value, 'g', 7);
}

// Both bounds are inclusive; text that is not a number, and infinity or NaN, give no value.
std::optional<qreal> fraction(QByteArrayView text, qreal lowest, qreal highest)
{
    bool ok = false;
    const qreal value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

QColor colourOf(QByteArrayView text)
{
    // Only "#" with six or eight digits gets through, so the short "#f00" gives an invalid colour,
    // which readStroke then refuses.
    if (!(text.size() == 7 || text.size() == 9) || !text.startsWith('#'))
        return {};
    return QColor::fromString(QLatin1String(text));
}

// One stroke's words (colour, width, time, points); the reason they are
// not one when they are not.
QString readStroke(const QList<QByteArray> &words, InkStroke *stroke)
{
    // The words start at the colour, so four words are the least a stroke with one point can have.
    if (words.size() < 4)
        return QStringLiteral("a stroke needs a colour, a width, a time and at least one point");
    stroke->colour = colourOf(words.at(0));
    if (!stroke->colour.isValid())
        return QStringLiteral("\"%1\" is not a colour").arg(QString::fromLatin1(words.at(0)));
    const std::optional<qreal> width = fraction(words.at(1), 0.0, WidestPen);
    // fraction lets 0 through, but a pen of width 0 is refused here, as is anything above 0.25.
    if (!width || *width <= 0.0)
        return QStringLiteral("\"%1\" is not a pen width").arg(QString::fromLatin1(words.at(1)));
    stroke->width = *width;
    bool ok = false;
    stroke->drawnAtMs = words.at(2).toLongLong(&ok);
    // -1 stands for an unknown time; -2 and lower are refused.
    if (!ok || stroke->drawnAtMs < -1)
        return QStringLiteral("\"%1\" is not a time").arg(QString::fromLatin1(words.at(2)));
    for (qsizetype i = 3; i < words.size(); ++i) {
        const QList<QByteArray> xy = words.at(i).split(',');
        // "0.5,0.5" gives a point, while "0.5", "0.5,0.5,1" and "2.5,0" are each refused.
        const std::optional<qreal> x = xy.size() == 2 ? fraction(xy.at(0), LowestPlace, HighestPlace) : std::nullopt;
        const std::optional<qreal> y = xy.size() == 2 ? fraction(xy.at(1), LowestPlace, HighestPlace) : std::nullopt;
        if (!x || !y)
            return QStringLiteral("\"%1\" is not a place on the slide").arg(QString::fromLatin1(words.at(i)));
        stroke->points << QPointF(*x, *y);
    }
    return {};
}

InkFile::Contents failure(int lineNumber, const QString &reason)
{
    return {{}, QStringLiteral("line %1: %2").arg(lineNumber).arg(reason)};
}

} // namespace

QString InkFile::fileName(const QString &slideName)
{
    return InkEnding.fileName(slideName);
}

bool InkFile::isInkName(const QString &fileName)
{
    return InkEnding.matches(fileName);
}

QString InkFile::slideOf(const QString &inkFileName)
{
    return InkEnding.slideOf(inkFileName);
}

QString InkFile::pathFor(const QString &slidePath)
{
    const QFileInfo slide(slidePath);
    // The slide's path with its name cut off keeps the separator: "/show/heart.jpg" gives
    // "/show/".
    const QString folder = slidePath.chopped(slide.fileName().size());
    return CaseBlindLookup::path(folder, fileName(slide.fileName()));
}

QByteArray InkFile::encode(const QList<InkStroke> &strokes)
{
    QByteArray bytes = Magic + ' ' + QByteArray::number(Version) + '\n';
    for (const InkStroke &stroke : strokes)
        bytes += StrokeWord + ' ' + strokeText(stroke) + '\n';
    // The count lets decode tell a whole file from one that was cut short.
    bytes += EndWord + ' ' + QByteArray::number(strokes.size()) + '\n';
    return bytes;
}

QByteArray InkFile::strokeText(const InkStroke &stroke)
{
    // An opaque pen is written "#rrggbb". Any other alpha is written with it in front:
    // half-transparent yellow becomes "#80ffff00".
    const QColor::NameFormat format = stroke.colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb;
    QByteArray text = stroke.colour.name(format).toLatin1() + ' ' + number(stroke.width) + ' '
                      + QByteArray::number(stroke.drawnAtMs);
    for (const QPointF &point : stroke.points)
        text += ' ' + number(point.x()) + ',' + number(point.y());
    return text;
}

std::optional<InkStroke> InkFile::strokeFrom(QByteArrayView text)
{
    InkStroke stroke;
    // simplified folds runs of spaces into one, so a text with doubled spaces still splits into
    // its words.
    if (!readStroke(text.toByteArray().simplified().split(' '), &stroke).isEmpty())
        return std::nullopt;
    return stroke;
}

InkFile::Contents InkFile::decode(QByteArrayView bytes)
{
    // Lines are split at LF only; trimmed and simplified then remove a CR before it.
    const QList<QByteArray> lines = bytes.toByteArray().split('\n');
    const QList<QByteArray> header = lines.first().trimmed().split(' ');
    if (header.size() != 2 || header.first() != Magic)
        return failure(1, QStringLiteral("this is not an ink file"));
    bool ok = false;
    const int version = header.last().toInt(&ok);
    if (!ok || version != Version)
        return failure(1, QStringLiteral("ink version %1 is not known to this program (it reads version %2)")
                              .arg(QString::fromLatin1(header.last()))
                              .arg(Version));
    Contents contents;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const int lineNumber = int(index + 1);
        const QList<QByteArray> words = lines.at(index).simplified().split(' ');
        // Reading stops at the end line; nothing after it is looked at.
        if (words.first() == EndWord) {
            if (words.size() != 2 || words.last().toLongLong() != contents.strokes.size())
                return failure(lineNumber, QStringLiteral("the stroke count does not match the strokes"));
            return contents;
        }
        // A blank line simplifies to one empty word, so it is skipped here like any unknown word.
        if (words.first() != StrokeWord)
            continue;
        InkStroke stroke;
        const QString reason = readStroke(words.mid(1), &stroke);
        if (!reason.isEmpty())
            return failure(lineNumber, reason);
        contents.strokes << stroke;
    }
    // Reaching the last line without an end line means the file is incomplete.
    return failure(int(lines.size()), QStringLiteral("the file is cut short (it has no end line)"));
}

InkFile::Contents InkFile::read(const QString &path)
{
    QFile file(path);
    // A slide without a drawing has no file; that gives no strokes and no error.
    if (!file.exists())
        return {};
    // The size is checked before anything is read, so a huge file is never loaded.
    if (file.size() > LargestFile)
        return {{}, QStringLiteral("%1 is too large to be a slide's drawing").arg(path)};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("%1 could not be read: %2").arg(path, file.errorString())};
    Contents contents = decode(file.readAll());
    if (!contents.ok())
        contents.error = QStringLiteral("%1, %2").arg(path, contents.error);
    return contents;
}

bool InkFile::write(const QString &path, const QList<InkStroke> &strokes, QString *error)
{
    QString reason;
    if (strokes.isEmpty()) {
        QFile file(path);
        // Removing a file that is already gone counts as success.
        if (!file.exists() || file.remove())
            return true;
        reason = file.errorString();
    } else {
        QSaveFile file(path);
        const QByteArray bytes = encode(strokes);
        // commit replaces the old file only when every byte was written.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return true;
        reason = file.errorString();
    }
    if (error)
        *error = QStringLiteral("%1 could not be written: %2").arg(path, reason);
    return false;
}
