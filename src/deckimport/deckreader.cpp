/*
 * Sends a deck to the reader that recognises its archive and folds the archive's refusals into one
 * outcome; copyMedia() copies a whole list of media entries through a single archive.
 */
#include "deckimport/deckreader.h"

#include "deckimport/deckarchive.h"
#include "deckimport/odpreader.h"
#include "deckimport/pptxreader.h"

namespace {

// The status stays at its default, NotRead, with one line that tells what is lost.
DeckReader::Outcome notRead()
{
    DeckReader::Outcome outcome;
    outcome.contents.notCarriedOver.append(
        QStringLiteral("the speaker notes, transitions, movies and sounds (they are read from unlocked .pptx "
                       "and .odp decks only)"));
    return outcome;
}

} // namespace

DeckReader::Outcome DeckReader::read(const QString &deckPath)
{
    DeckArchive archive(deckPath);
    std::optional<DeckContents> contents;
    // The .pptx reader is asked first; a deck that neither reader recognises leaves contents
    // empty.
    if (PptxReader::recognises(archive))
        contents = PptxReader::read(archive);
    else if (OdpReader::recognises(archive))
        contents = OdpReader::read(archive);
    // A refusal wins over anything read, so a deck that hits a bound part of the way through
    // yields nothing.
    if (archive.refused())
        return {Outcome::Status::Refused, {}};
    if (!contents)
        return notRead();
    return {Outcome::Status::Read, *contents};
}

DeckReader::Copied DeckReader::copyMedia(const QString &deckPath, const QList<MediaCopy> &copies)
{
    // One archive serves all copies, so MaxMediaTotalBytes bounds the deck's media together, and
    // refused() reports a refusal from any of them.
    DeckArchive archive(deckPath);
    Copied copied;
    for (const MediaCopy &copy : copies) {
        if (!archive.copy(copy.entry, copy.target))
            copied.failed.append(copy.entry);
    }
    copied.refused = archive.refused();
    return copied;
}
