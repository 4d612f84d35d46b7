#pragma once

#include "deckimport/deckcontents.h"
#include "deckimport/deckreader.h"

#include <functional>

// Puts what the deck itself holds into the show made from its PDF: each
// slide's notes and transition beside its picture, its first four sounds as
// its sound attachments, its movies as movie slides right after it. Every
// file is named here, inside the show folder; only the bytes come from the
// deck. The n-th slide of the deck belongs to the n-th picture of the show.
class DeckShowWriter
{
public:
    static constexpr int MostSounds = 4;

    using CopyMedia = std::function<DeckReader::Copied(const QString &, const QList<DeckReader::MediaCopy> &)>;

    // copyMedia copies entries of the deck to files (the deck reader's own
    // copy, loaded when first used, unless a test gives another).
    explicit DeckShowWriter(CopyMedia copyMedia = {});

    // Writes the deck's slides into the show; gives the lines of what could
    // not be carried over.
    QStringList write(const QString &showFile, const QString &deckPath, const DeckContents &contents) const;

    // The name of the k-th movie (from 1) of a slide: page-003-movie-1.mp4.
    static QString movieName(const QString &slideName, int k, const QString &suffix);

private:
    struct Plan;

    Plan plan(const QString &showDir, const QStringList &slides, const DeckContents &contents) const;
    void copyInto(Plan &plan, const QString &deckPath) const;
    bool writeList(const QString &showFile, const Plan &plan) const;

    CopyMedia m_copyMedia;
};
