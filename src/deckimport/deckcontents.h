#pragma once

#include "deckimport/deckmedia.h"
#include "show/slidetransition.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One slide the deck shows, as the deck holds it.
struct DeckSlide
{
    QString notes;
    // True when the deck gives the slide a transition of its own.
    bool transitionGiven = false;
    // The nearest of the show's effects with the deck's duration, when one
    // fits the deck's transition.
    std::optional<SlideTransition> transition;
    QList<DeckMedia> media;
};

// What an import takes from the deck itself, beyond the pictures its PDF
// gives: the slides the PDF shows (hidden slides left out, so that the n-th
// slide belongs to the n-th page), and what the deck holds that the show
// does not carry over, one line each.
struct DeckContents
{
    QList<DeckSlide> slides;
    QStringList notCarriedOver;

    QStringList notes() const
    {
        QStringList all;
        for (const DeckSlide &slide : slides)
            all.append(slide.notes);
        return all;
    }
};
