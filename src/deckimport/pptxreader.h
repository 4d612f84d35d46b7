#pragma once

#include "deckimport/deckcontents.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

class DeckArchive;

// Reads a PowerPoint deck (Office Open XML): the slides in their order, the
// hidden ones left out, each with the text of its notes slide's body, its
// transition and the movies and sounds embedded in it.
class PptxReader
{
public:
    // A relationship of one part to another: its kind and target part.
    struct Relation
    {
        QString type;
        QString target;
        // A link to a file outside the deck, not a part of it.
        bool external = false;
    };
    using Relations = QHash<QString, Relation>;

    // True when the archive is a PowerPoint deck.
    static bool recognises(const DeckArchive &archive);
    // No value when a part the slides need cannot be read.
    static std::optional<DeckContents> read(DeckArchive &archive);

    // The parts' XML, one reader each (public for the tests).
    static QStringList slideOrder(const QByteArray &presentationXml);
    static Relations relations(const QByteArray &relationsXml);
    static bool isHidden(const QByteArray &slideXml);
    static QString notesText(const QByteArray &notesSlideXml);
    // The slide's transition into slide.transitionGiven and slide.transition.
    static void readTransition(const QByteArray &slideXml, DeckSlide &slide);

    // The part a relation points at, from the folder of the part it starts at.
    static QString partPath(const QString &fromPart, const QString &target);
    // The relations file of a part: ppt/slides/_rels/slide1.xml.rels.
    static QString relationsPath(const QString &part);
};
