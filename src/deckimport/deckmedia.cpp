#include "deckimport/deckmedia.h"

#include <QStringList>

namespace {

// The endings a show plays as movie slides and as sounds. An entry's own
// ending becomes the file's only when it is one of these.
const QStringList MovieEndings = {QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mov"),
                                  QStringLiteral("mkv"), QStringLiteral("webm"), QStringLiteral("mpg"),
                                  QStringLiteral("mpeg"), QStringLiteral("wmv"), QStringLiteral("ogv"),
                                  QStringLiteral("avi")};
const QStringList SoundEndings = {QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg"),
                                  QStringLiteral("oga"), QStringLiteral("opus"), QStringLiteral("flac"),
                                  QStringLiteral("m4a"), QStringLiteral("aac"), QStringLiteral("wma")};

} // namespace

std::optional<DeckMedia> DeckMedia::fromEntry(const QString &entry)
{
    const int dot = entry.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || entry.indexOf(QLatin1Char('/'), dot) >= 0)
        return std::nullopt;
    const QString suffix = entry.mid(dot + 1).toLower();
    if (MovieEndings.contains(suffix))
        return DeckMedia{Kind::Movie, entry, suffix};
    if (SoundEndings.contains(suffix))
        return DeckMedia{Kind::Sound, entry, suffix};
    return std::nullopt;
}
