#pragma once

#include "deckimport/deckcontents.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reads what a deck file holds besides its pictures, whichever kind of
// deck it is.
class DeckReader
{
public:
    struct Outcome
    {
        enum class Status {
            Read,
            // Not a deck it can read (an old binary deck, a locked or
            // damaged one): the converter has the last word on it.
            NotRead,
            // Unpacks to more than a deck may: nothing is imported from it.
            Refused
        };
        Status status = Status::NotRead;
        DeckContents contents;
    };

    static Outcome read(const QString &deckPath);

    // One embedded movie or sound to copy out of the deck: its entry, and
    // the file the import chose for it.
    struct MediaCopy
    {
        QString entry;
        QString target;
    };
    struct Copied
    {
        // The entries that could not be copied; nothing of them is written.
        QStringList failed;
        // Set when an entry unpacks to more than a deck may hold.
        bool refused = false;
    };
    // Copies each entry of the deck to its target file.
    static Copied copyMedia(const QString &deckPath, const QList<MediaCopy> &copies);
};
