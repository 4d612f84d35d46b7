#include "deckimport/deckreaderlibrary.h"

#include "platform/modulelibrary.h"

namespace {

using ReadEntry = void (*)(const QString &, DeckReader::Outcome *);
constexpr char EntryName[] = "voskhornReadDeck";

ReadEntry load()
{
    QString problem;
    if (const auto entry = reinterpret_cast<ReadEntry>(
            ModuleLibrary::entry(QStringLiteral(VOSKHORN_DECK_READER_FROM_EXECUTABLE), EntryName, problem)))
        return entry;
    ModuleLibrary::reportMissing(QStringLiteral("the reader of slide decks' notes"), problem);
    return nullptr;
}

} // namespace

DeckReader::Outcome DeckReaderLibrary::read(const QString &deckPath)
{
    static const ReadEntry entry = load();
    DeckReader::Outcome outcome;
    if (entry) {
        entry(deckPath, &outcome);
        return outcome;
    }
    outcome.contents.notCarriedOver.append(
        QStringLiteral("the speaker notes (the program's deck reader library is missing)"));
    return outcome;
}
