#pragma once

#include "deckimport/deckreader.h"

// Reads a deck through the deck reader library, loaded when first used.
class DeckReaderLibrary
{
public:
    // When the library cannot be loaded, the deck counts as not read.
    static DeckReader::Outcome read(const QString &deckPath);
    // When the library cannot be loaded, nothing is copied.
    static DeckReader::Copied copyMedia(const QString &deckPath, const QList<DeckReader::MediaCopy> &copies);
};
