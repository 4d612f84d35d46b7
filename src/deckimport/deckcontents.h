#pragma once

#include <QString>
#include <QStringList>

// What an import takes from the deck itself, beyond the pictures its PDF
// gives: the speaker notes of each slide the PDF shows (hidden slides left
// out, so that the n-th notes belong to the n-th page), and what the deck
// holds that the show does not carry over, one line each.
struct DeckContents
{
    QStringList notes;
    QStringList notCarriedOver;
};
