#pragma once

#include <QStringView>

#include <optional>

class QXmlStreamAttributes;

// The nearest of the show's own effects for the transitions decks name,
// and the durations they give. A transition the show has nothing like has
// no effect: the slide then keeps the effect drawn at random.
class DeckTransitions
{
public:
    // A PowerPoint transition: the local name of the element inside
    // p:transition (wipe, p14:vortex ...) and its attributes (dir, orient,
    // thruBlk, spokes).
    static std::optional<int> pptxEffect(QStringView element, const QXmlStreamAttributes &attributes);
    // PowerPoint's speed words (fast, med, slow) in milliseconds; fast when
    // none is given, as the format says.
    static int pptxSpeedMs(QStringView speed);

    // An OpenDocument transition by its SMIL type and subtype, run in
    // reverse or not; a fade to a colour fades through white when that
    // colour is white.
    static std::optional<int> smilEffect(QStringView type, QStringView subtype, bool reverse, QStringView fadeColor);
    // The older OpenDocument transition style words (fade-from-left ...).
    static std::optional<int> styleEffect(QStringView style);
    // OpenDocument's speed words (slow, medium, fast) in milliseconds;
    // medium when none is given.
    static int odpSpeedMs(QStringView speed);
    // A SMIL clock value ("2s", "1.5s", "750ms", "PT2.5S", "0:00:02")
    // in milliseconds; no value when it is not one.
    static std::optional<int> smilDurationMs(QStringView value);
};
