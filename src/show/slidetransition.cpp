/*
 * Reads and writes the transition file beside a slide, which holds a single line with an effect
 * number and a duration. parse and encode convert between that line and the two fields. readAll
 * gathers the transition of every slide in one pass over the folder, and write saves one slide's
 * transition through a save file.
 */
#include "show/slidetransition.h"

#include "platform/caseblindlookup.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QString TransitionEnding = QStringLiteral(".transition");
// A transition file is one short line; anything longer is not one.
constexpr qint64 LongestFile = 64;

// Anything from 0 up to the given highest number is accepted; negative numbers and text that is
// not a number give no value.
std::optional<int> boundedNumber(const QByteArray &text, int highest)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 0 || number > highest)
        return std::nullopt;
    return number;
}

} // namespace

QString SlideTransition::fileName(const QString &slideName)
{
    return slideName + TransitionEnding;
}

QString SlideTransition::slideOf(const QString &fileName)
{
    // Uses the same test as SlideFileEnding: the name must be longer than the ending, and the case
    // of the ending is ignored.
    if (fileName.size() <= TransitionEnding.size() || !fileName.endsWith(TransitionEnding, Qt::CaseInsensitive))
        return {};
    return fileName.chopped(TransitionEnding.size());
}

std::optional<SlideTransition> SlideTransition::parse(QByteArrayView text)
{
    // "45 700" gives effect 45 and 700 ms. "45" alone, "45 700 1" and "113 700" each give no
    // value.
    const QList<QByteArray> fields = text.toByteArray().simplified().split(' ');
    if (fields.size() != 2)
        return std::nullopt;
    const auto effect = boundedNumber(fields.at(0), HighestEffect);
    const auto duration = boundedNumber(fields.at(1), LongestMs);
    if (!effect || !duration)
        return std::nullopt;
    return SlideTransition{*effect, *duration};
}

QByteArray SlideTransition::encode() const
{
    // "45 700\n": the same line that parse reads back.
    return QByteArray::number(effect) + ' ' + QByteArray::number(durationMs) + '\n';
}

// Among spellings of one name that differ only in case, the first in
// sorted order counts, as it does when a single file is looked up.
QHash<QString, SlideTransition> SlideTransition::readAll(const QString &showDir)
{
    QHash<QString, SlideTransition> found;
    if (showDir.isEmpty())
        return found;
    const QDir folder(showDir);
    const QStringList files = folder.entryList({QStringLiteral("*") + TransitionEnding},
                                               QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : files) {
        // The key is the slide's name in lower case, so spellings that differ only in case collide
        // here and only the first is kept.
        const QString slide = slideOf(name).toLower();
        if (slide.isEmpty() || found.contains(slide))
            continue;
        QFile file(folder.filePath(name));
        // Only the first LongestFile bytes are read. A file that cannot be opened is skipped, just
        // like one that is badly formed.
        const auto transition = file.open(QIODevice::ReadOnly) ? parse(file.read(LongestFile)) : std::nullopt;
        if (transition)
            found.insert(slide, *transition);
    }
    return found;
}

bool SlideTransition::write(const QString &showDir, const QString &slideName, const SlideTransition &transition)
{
    // When the lookup gives a name, that spelling is written over; otherwise the file is created
    // under the slide's name plus ".transition".
    const QString found = CaseBlindLookup::find(showDir, fileName(slideName));
    QSaveFile file(showDir + (found.isEmpty() ? fileName(slideName) : found));
    return file.open(QIODevice::WriteOnly) && file.write(transition.encode()) >= 0 && file.commit();
}
