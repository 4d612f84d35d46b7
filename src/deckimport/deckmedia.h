#pragma once

#include <QString>

#include <optional>

// A movie or sound embedded in a deck: the archive entry that holds it, read
// by that name only, and the file ending the show will give it, one of
// those the program plays.
struct DeckMedia
{
    enum class Kind { Movie, Sound };
    Kind kind = Kind::Movie;
    QString entry;
    QString suffix;

    friend bool operator==(const DeckMedia &, const DeckMedia &) = default;

    // The media an entry holds, told by its name's ending; no value for an
    // ending the program does not play as a movie or a sound.
    static std::optional<DeckMedia> fromEntry(const QString &entry);
};
