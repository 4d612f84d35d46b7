/*
 * Pulls plain text out of DrawingML and OpenDocument paragraphs and answers small questions about
 * deck XML. paragraphs() walks an already open QXmlStreamReader forward to the end tag of the
 * element it was called at. The dialect chooses which elements are paragraphs and which inline
 * elements add characters. The other functions read attributes or whole byte arrays on their own,
 * and noteLoss turns the readers' counts into the deck's lines of what was not carried over.
 */
#include "deckimport/xmltext.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

bool isParagraph(QStringView name, XmlText::Dialect dialect)
{
    // Names are compared as local names, so a:p and text:p both match p.
    if (dialect == XmlText::Dialect::DrawingMl)
        return name == QLatin1String("p");
    return name == QLatin1String("p") || name == QLatin1String("h");
}

// The characters one inline element stands for, or none.
QString inlineCharacters(const QXmlStreamReader &xml, XmlText::Dialect dialect)
{
    const QStringView name = xml.name();
    if (name == QLatin1String("br") || name == QLatin1String("line-break"))
        return QStringLiteral("\n");
    if (dialect == XmlText::Dialect::OpenDocument && name == QLatin1String("tab"))
        return QStringLiteral("\t");
    if (dialect == XmlText::Dialect::OpenDocument && name == QLatin1String("s")) {
        const int count = XmlText::attribute(xml.attributes(), QLatin1String("c")).toInt();
        // An absent or unreadable c gives 0, which is read as one space. c=3 gives three spaces,
        // and any count above 1000 is cut to 1000.
        return QString(qBound(1, count, 1000), QLatin1Char(' '));
    }
    return {};
}

} // namespace

// DrawingML keeps the text in its runs' a:t elements, whitespace between
// elements being layout; OpenDocument keeps it anywhere in a paragraph.
QString XmlText::paragraphs(QXmlStreamReader &xml, const QString &end, Dialect dialect)
{
    QStringList lines;
    QString line;
    // Counts nesting below the starting element, so only an end tag named end at depth zero
    // belongs to the starting element itself.
    int depth = 0;
    int paragraphDepth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && dialect == Dialect::DrawingMl && xml.name() == QLatin1String("t")) {
            // readElementText consumes the t element and its end tag, so that element is never
            // counted in depth.
            line += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isStartElement()) {
            ++depth;
            paragraphDepth += isParagraph(xml.name(), dialect) ? 1 : 0;
            // A line break adds a newline inside the current line, so one paragraph can give
            // several lines of the result.
            line += inlineCharacters(xml, dialect);
        } else if (xml.isCharacters() && dialect == Dialect::OpenDocument && paragraphDepth > 0) {
            // Character data is taken only in OpenDocument and only inside a paragraph; whitespace
            // between DrawingML elements is dropped.
            line += xml.text();
        } else if (xml.isEndElement()) {
            if (depth == 0 && xml.name() == end)
                break;
            --depth;
            if (isParagraph(xml.name(), dialect)) {
                --paragraphDepth;
                // Each paragraph's end closes one line, and an empty paragraph gives an empty
                // line.
                lines.append(std::exchange(line, {}));
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QStringView XmlText::attribute(const QXmlStreamAttributes &attributes, QLatin1String localName)
{
    // The first attribute with that local name wins. An absent one gives an empty view, on which
    // toInt fails.
    for (const QXmlStreamAttribute &found : attributes) {
        if (found.name() == localName)
            return found.value();
    }
    return {};
}

bool XmlText::hasElement(const QByteArray &xmlBytes, const QString &localName)
{
    QXmlStreamReader xml(xmlBytes);
    while (!xml.atEnd()) {
        // Stops at the first match, so XML that is malformed only after it still gives true. An
        // error before the match ends the loop with false.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == localName)
            return true;
    }
    return false;
}

void XmlText::noteLoss(DeckContents &contents, int mediaLeftOut)
{
    // Counts the slides that named a transition but got no effect from the readers.
    const auto unmatched = std::count_if(contents.slides.cbegin(), contents.slides.cend(), [](const DeckSlide &slide) {
        return slide.transitionGiven && !slide.transition;
    });
    // A zero count adds no line, and the media line comes before the transitions line.
    if (mediaLeftOut > 0)
        contents.notCarriedOver.append(
            QStringLiteral("%1 movie(s) or sound(s) linked from outside the deck or of a kind the show does not play "
                           "(add them to the show by hand)")
                .arg(mediaLeftOut));
    if (unmatched > 0)
        contents.notCarriedOver.append(
            QStringLiteral("the transitions of %1 slide(s) that are like none of the show's effects (the show's own "
                           "effects are drawn instead)")
                .arg(unmatched));
}
