#pragma once

#include "deckimport/deckcontents.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QXmlStreamAttributes;
class QXmlStreamReader;

// The text of the paragraphs in a deck's XML, and the small questions the
// deck readers ask of it. The XML is read as it is: no entity or document
// from outside the archive is ever fetched.
class XmlText
{
public:
    enum class Dialect {
        DrawingMl, // a:p paragraphs of a:t runs, a:br line breaks
        OpenDocument // text:p and text:h paragraphs, text:s spaces, text:tab, text:line-break
    };

    // Reads from the start of the element named end up to its end tag and
    // gives its paragraphs, one line each.
    static QString paragraphs(QXmlStreamReader &xml, const QString &end, Dialect dialect);
    // The value of the attribute of that local name, whatever its prefix.
    static QStringView attribute(const QXmlStreamAttributes &attributes, QLatin1String localName);
    // True when the XML holds an element of that local name.
    static bool hasElement(const QByteArray &xmlBytes, const QString &localName);
    // Adds the lines of what a deck holds that the show does not carry
    // over: the media left out and the transitions without a near effect.
    static void noteLoss(DeckContents &contents, int mediaLeftOut);
};
