// The deck reader library's entries: everything that reads a deck's zip
// archive lives in this library, loaded at the first import of a deck so
// that the zip library is not loaded with the program.
#include "deckimport/deckreader.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void voskhornReadDeck(const QString &deckPath, DeckReader::Outcome *outcome)
{
    *outcome = DeckReader::read(deckPath);
}

extern "C" Q_DECL_EXPORT void voskhornCopyDeckMedia(const QString &deckPath,
                                                   const QList<DeckReader::MediaCopy> &copies,
                                                   DeckReader::Copied *copied)
{
    *copied = DeckReader::copyMedia(deckPath, copies);
}
