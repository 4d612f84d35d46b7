#include "deckimport/deckreaderlibrary.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using ReadEntry = void (*)(const QString &, DeckReader::Outcome *);
constexpr char EntryName[] = "voskhornReadDeck";

ReadEntry entry()
{
    static const ReadEntry found = [] {
        QLibrary library(QCoreApplication::applicationDirPath()
                         + QStringLiteral("/" VOSKHORN_DECK_READER_FROM_EXECUTABLE));
        return library.load() ? reinterpret_cast<ReadEntry>(library.resolve(EntryName)) : nullptr;
    }();
    return found;
}

} // namespace

DeckReader::Outcome DeckReaderLibrary::read(const QString &deckPath)
{
    DeckReader::Outcome outcome;
    if (const ReadEntry read = entry()) {
        read(deckPath, &outcome);
        return outcome;
    }
    outcome.contents.notCarriedOver.append(
        QStringLiteral("the speaker notes (the program's deck reader library is missing)"));
    return outcome;
}
