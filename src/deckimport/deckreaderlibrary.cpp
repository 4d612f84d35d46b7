/*
 * Calls the two entries exported by the deck reader library, each looked up on first use. When the
 * library or an entry is missing, it falls back to an outcome that reads nothing or copies
 * nothing.
 */
#include "deckimport/deckreaderlibrary.h"

#include "platform/modulelibrary.h"

namespace {

using ReadEntry = void (*)(const QString &, DeckReader::Outcome *);
using CopyEntry = void (*)(const QString &, const QList<DeckReader::MediaCopy> &, DeckReader::Copied *);

// The library's entry of that name, or null (said once) when it cannot be had.
template<typename Entry>
Entry load(const char *entryName)
{
    QString problem;
    // The address ModuleLibrary gives is cast to the entry's function type, which has to match the
    // signature the library exports.
    if (const auto entry = reinterpret_cast<Entry>(
            ModuleLibrary::entry(QStringLiteral(VOSKHORN_DECK_READER_FROM_EXECUTABLE), entryName, problem)))
        return entry;
    ModuleLibrary::reportMissing(QStringLiteral("the reader of slide decks' notes and media"), problem);
    return nullptr;
}

} // namespace

DeckReader::Outcome DeckReaderLibrary::read(const QString &deckPath)
{
    // This is a function-local static, so the lookup and any report of its failure happen on the
    // first call only; later calls reuse the result, a null one included.
    static const auto entry = load<ReadEntry>("voskhornReadDeck");
    DeckReader::Outcome outcome;
    if (entry) {
        entry(deckPath, &outcome);
        return outcome;
    }
    // The outcome stays NotRead, so the import goes on with the converter's PDF and says what was
    // lost.
    outcome.contents.notCarriedOver.append(QStringLiteral(
        "the speaker notes, transitions, movies and sounds (the program's deck reader library is missing)"));
    return outcome;
}

DeckReader::Copied DeckReaderLibrary::copyMedia(const QString &deckPath, const QList<DeckReader::MediaCopy> &copies)
{
    static const auto entry = load<CopyEntry>("voskhornCopyDeckMedia");
    DeckReader::Copied copied;
    if (entry) {
        entry(deckPath, copies, &copied);
        return copied;
    }
    // Every entry is listed as failed and refused stays false, so the show writer drops every
    // movie slide and counts each entry as not copied, with no mention of a zip bomb.
    for (const DeckReader::MediaCopy &copy : copies)
        copied.failed.append(copy.entry);
    return copied;
}
