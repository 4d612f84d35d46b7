#pragma once

#include "deckimport/deckcontents.h"

#include <QByteArray>

#include <optional>

class DeckArchive;

// Reads an OpenDocument presentation: its pages in order, those whose page
// style hides them left out, each with the text of its presentation notes,
// its transition and the movies and sounds packed in the document.
class OdpReader
{
public:
    // True when the archive is an OpenDocument presentation.
    static bool recognises(const DeckArchive &archive);
    // No value when its content cannot be read.
    static std::optional<DeckContents> read(DeckArchive &archive);
    // The content XML (content.xml, or a flat document) read alone.
    static std::optional<DeckContents> readContent(const QByteArray &contentXml);
};
