#pragma once

#include "deckimport/deckcontents.h"

#include <QString>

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
};
